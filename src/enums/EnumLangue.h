#ifndef ENUMLANGUE_H
#define ENUMLANGUE_H

// Language of the messages of a run.
enum EnumLangue { FRANCAIS = 1, ENGLISH };

#endif
