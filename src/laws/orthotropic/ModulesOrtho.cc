/*
 * Fills the caller's array with the parameters in force at the current point, and for the 3D laws
 * their normal stiffness. Au_point_3D relies on Au_point for the values, then either copies the
 * stiffness it was handed or has MatricesOrtho invert the compliance.
 */
#include "laws/orthotropic/ModulesOrtho.h"

#include <iostream>

#include "containers/Tableau.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "laws/orthotropic/MatricesOrtho.h"

const BaseB* ModulesOrtho::Metrique::GiB_tdt() const
{
  // The first non-null record wins, in the order impli, expli, umat.
  return impli != nullptr   ? impli->giB_tdt
         : expli != nullptr ? expli->giB_tdt
         : umat != nullptr  ? umat->giB_tdt
                            : nullptr;
}

const BaseH* ModulesOrtho::Metrique::GiH_tdt() const
{
  return impli != nullptr   ? impli->giH_tdt
         : expli != nullptr ? expli->giH_tdt
         : umat != nullptr  ? umat->giH_tdt
                            : nullptr;
}

void ModulesOrtho::Au_point(Loi_comp_abstraite& loi, const Parametres& p, const Metrique& m, double* p_pt)
{
  // Every value is copied first, so parameters without a function keep the value read. Constant
  // parameters stop here, before the convexity check.
  for (int k = 0; k < p.nb; ++k) p_pt[k] = p.para[k];
  if (p.constants)
    return;
  for (int k = 0; k < p.nb; ++k)
    if (p.fct_para[k] != nullptr)
      p_pt[k] = (*loi.Loi_comp_Valeur_FnD_Evoluee(p.fct_para[k], 1, m.impli, m.expli, m.umat, nullptr, nullptr,
                                                   nullptr))(1);
  if (p.convexite)
    LectureParametresOrtho::Convexite(p_pt, loi.Permet_affichage() > 0);
}

void ModulesOrtho::Au_point_3D(Loi_comp_abstraite& loi, const Parametres& p, const Metrique& m,
                               const double (&inv_loi)[3][3], double* p_pt, double (&rig)[3][3], const char* calcul)
{
  Au_point(loi, p, m, p_pt);
  if (p.constants)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rig[i][j] = inv_loi[i][j];
    return;
  }
  // p_pt needs at least six entries here. On failure rig has not been filled, so the exception
  // leaves before anyone can use it.
  if (!MatricesOrtho::Rigidite(p_pt, rig))
  {
    std::cout << "\n erreur : la matrice de souplesse des parametres de la loi orthotrope est singuliere ";
    loi.Signature_pti_encours(std::cout);
    std::cout << "\n" << calcul;
    throw ErrNonConvergence_loiDeComportement();
  }
}
