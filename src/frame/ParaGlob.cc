#include "frame/ParaGlob.h"

EnumLangue ParaGlob::langueKV = FRANCAIS;
int ParaGlob::nb_diggit_double_calcul = 17;
int ParaGlob::nb_diggit_double_graphique = 12;
int ParaGlob::nb_diggit_double_ecran = 8;
