/*
 * Imposes known values on unknowns of a linear system and keeps what it overwrites, so that
 * reactions can be read back. For one position Val_imposee_Mat must run before Val_imposee_Sm: it
 * alters sm with the column, and the second call then saves and overwrites sm(i).
 */
#include "conditions/CondLim.h"

#include <cmath>
#include <iostream>

#include "frame/Verif.h"
#include "Resolin/Mat_abstraite.h"

void CondLim::Val_imposee_Mat(Mat_abstraite& mat, Vecteur& sm, int i, double val, Vecteur* vec2)
{
  // Row i and sm(i) are saved first, since the steps below change both.
  sauveRaid.emplace_back(i, mat.LigneSpe(i), sm(i));
  // a NaN is not 0 either: it must show in the right-hand side
  if (!(val == 0.))
  {
    // With val = 2 and col(k) = 3, sm(k) drops by 6; the column must be read before it is zeroed.
    const Vecteur col = mat.Colonne(i);
    const int n = col.Taille();
    for (int k = 1; k <= n; ++k) sm(k) -= val * col(k);
    if (vec2 != nullptr)
      for (int k = 1; k <= n; ++k) (*vec2)(k) -= val * col(k);
  }
  mat.MetValLigne(i, 0.);
  mat.MetValColonne(i, 0.);
  mat(i, i) = 1.;
}

void CondLim::Val_imposee_Sm(Vecteur& sm, int i, double val, Vecteur* vec2)
{
  if (libresSM.empty())
    sauveSM.emplace_back(i, sm(i));
  else
  {
    // Reuses a node freed by EffaceSauvegarde; splice puts it last, so back() is the one to fill.
    sauveSM.splice(sauveSM.end(), libresSM, libresSM.begin());
    sauveSM.back() = ImpSM(i, sm(i));
  }
  sm(i) = val;
  if (vec2 != nullptr) (*vec2)(i) = val;
}

void CondLim::Val_imposSimple_Mat(Mat_abstraite& mat, int i, double val)
{
  mat.MetValLigne(i, 0.);
  mat.MetValColonne(i, 0.);
  mat(i, i) = val;
}

double CondLim::RemonteDdlBloqueMat(Mat_abstraite& mat, const Vecteur& vec, int i) const
{
  for (const ImpRaid& r : sauveRaid)
    if (r.iligne == i)
    {
      mat.RemplaceLigneSpe(i, r.ligne);
      return mat.Prod_Ligne_vec(i, vec);
    }
  std::cout << "\n par d effort sur ce ddl  nb = " << i << "\n double CondLim::RemonteDdlBloqueMat ( etc ..."
            << std::endl;
  return 0.;
}

double CondLim::MaxEffort(int& ili) const
{
  ili = 1;
  double maxi = 0.;
  for (const ImpSM& s : sauveSM)
    if (std::fabs(s.valeur) > maxi)
    {
      maxi = std::fabs(s.valeur);
      ili = s.iligne;
    }
  return maxi;
}

double CondLim::ValReact(int& ili) const
{
  for (const ImpSM& s : sauveSM)
    if (s.iligne == ili) return s.valeur;
  KV_ARRET("\n erreur  la ligne demandee ne correspond pas a un ddl bloque " << "\n CondLim::ValReact(int & ili) ");
}
