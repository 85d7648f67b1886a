#ifndef MODULESORTHO_H
#define MODULESORTHO_H

// The parameters in force at the point an orthotropic law (or the projection law) is
// computing: the values read, or the functions nD evaluated at the point; for the 3D laws
// their normal stiffness too. Plain arrays: nothing is allocated.

#include "kinematics/Met_abstraite.h"

class Fonction_nD;
class Loi_comp_abstraite;

class ModulesOrtho
{
 public:
  // The parameters of a law and what is checked on them.
  struct Parametres
  {
    int nb;                        // how many
    const double* para;            // the values read
    Fonction_nD* const* fct_para;  // the function of each, or null
    bool constants;                // no function among them
    bool convexite;                // moduli from functions: the convexity checked (warnings)
  };
  // The metric records of the computation (the ones not given null).
  struct Metrique
  {
    const Met_abstraite::Impli* impli;
    const Met_abstraite::Expli_t_tdt* expli;
    const Met_abstraite::Umat_cont* umat;
    // The natural and dual bases of t+dt of the record given, or null.
    const BaseB* GiB_tdt() const;
    const BaseH* GiH_tdt() const;
  };

  // p_pt = the values read, each one given by a function replaced by the function's value
  // at the point loi is computing; then the convexity check when asked for.
  static void Au_point(Loi_comp_abstraite& loi, const Parametres& p, const Metrique& m, double* p_pt);
  // The same, then the 3D normal stiffness rig of p_pt (E1 E2 E3 nu12 nu13 nu23 first):
  // inv_loi for constant parameters; a singular compliance refuses the step
  // (ErrNonConvergence_loiDeComportement, calcul ending the message).
  static void Au_point_3D(Loi_comp_abstraite& loi, const Parametres& p, const Metrique& m,
                          const double (&inv_loi)[3][3], double* p_pt, double (&rig)[3][3], const char* calcul);
};

#endif
