#ifndef PARAGLOB_H
#define PARAGLOB_H

#include "enums/EnumLangue.h"

// Global parameters of the run. The class-wide parameters are usable before and
// without the single instance.
class ParaGlob
{
 public:
  // True when the messages of the run are printed in French.
  static bool Francais() { return langueKV == FRANCAIS; }
  // True when the messages of the run are printed in English.
  static bool Anglais() { return langueKV == ENGLISH; }
  // Significant digits of reals written to computation files (restart and data files).
  static int NbdigdoCA() { return nb_diggit_double_calcul; }
  // Significant digits of reals written to graphics files.
  static int NbdigdoGR() { return nb_diggit_double_graphique; }
  // Significant digits of reals written to the screen.
  static int NbdigdoEC() { return nb_diggit_double_ecran; }

 protected:
  static EnumLangue langueKV;              // language of the messages
  static int nb_diggit_double_calcul;      // 17 at start
  static int nb_diggit_double_graphique;   // 12 at start
  static int nb_diggit_double_ecran;       // 8 at start
};

#endif
