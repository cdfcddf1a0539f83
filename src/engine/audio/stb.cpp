// The body of the single-header Ogg Vorbis decoder. The build optimises this file in every preset.

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
