// Linear conditions imposed by change of frame of the unknowns.

#include <cmath>
#include <iostream>

#include "conditions/CondLim.h"
#include "enums/Enum_matrice.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "Resolin/Mat_abstraite.h"

namespace {

// Row pt(1) of T from the coefficients of a relation: (1/val(1), -val(2)/val(1), ...).
Vecteur LigneRepere(const Vecteur& val)
{
  KV_VERIF(val.Norme() > ConstMath::trespetit, "\n erreur , la condition lineaire est formee de coefficients nulles !! "
                                                   << "\n CondLim::Condlineaire( etc ... " << std::endl);
  Vecteur V = val / (-val(1));
  V(1) = 1. / val(1);
  return V;
}

bool StockagePrevu(Enum_matrice t)
{
  switch (t)
  {
    case CARREE: case CARREE_SYMETRIQUE: case BANDE_SYMETRIQUE: case BANDE_NON_SYMETRIQUE: case CARREE_LAPACK:
    case CARREE_SYMETRIQUE_LAPACK: case BANDE_SYMETRIQUE_LAPACK: case BANDE_NON_SYMETRIQUE_LAPACK:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CondLim::Rotation(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt, const Vecteur& V, Vecteur* vec2)
{
  const int n = pt.Taille();
  const int p = pt(1);
  // T = I + e_p W^T, W placed at the positions pt
  Vecteur W(V);
  W(1) = V(1) - 1.;
  const Enum_matrice genre = mat.Type_matrice();
  if (!StockagePrevu(genre))
    std::cout << "\n erreur: pour l'instant la mise en place de condition lineaire par rotation n'est implante "
              << " que pour les matrices carree ou bande, symetrique ou pas , alors que la matrice ici est "
              << Nom_matrice(genre) << " ";
  // every product uses the entries as they were before the call
  const Vecteur r = mat.Ligne(p);
  const Vecteur c = mat.Colonne(p);
  const double kpp = mat(p, p);
  const int nb_lig = mat.Nb_ligne();

  if (genre == CARREE || genre == CARREE_LAPACK)
  {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) mat(pt(i), pt(j)) += W(i) * kpp * W(j);
    for (int k = 1; k <= n; ++k)
      for (int l = 1; l <= nb_lig; ++l) mat(l, pt(k)) += W(k) * c(l);
    const int nb_col = mat.Nb_colonne();
    for (int m = 1; m <= nb_col; ++m)
      for (int k = 1; k <= n; ++k) mat(pt(k), m) += W(k) * r(m);
  }
  else if (!Symetrique_Enum_matrice(genre))
  {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) mat(pt(i), pt(j)) += W(i) * kpp * W(j);
    for (int k = 1; k <= n; ++k)
      for (int l = 1; l <= nb_lig; ++l)
      {
        const double x = W(k) * c(l);
        if (mat.Existe(l, pt(k)) && std::fabs(x) > ConstMath::trespetit) mat(l, pt(k)) += x;
        const double y = W(k) * r(l);
        if (mat.Existe(pt(k), l) && std::fabs(y) > ConstMath::trespetit) mat(pt(k), l) += y;
      }
  }
  else
  {
    // only the upper triangle is stored: a diagonal entry receives both terms
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (pt(j) >= pt(i)) mat(pt(i), pt(j)) += W(i) * kpp * W(j);
    for (int k = 1; k <= n; ++k)
      for (int l = 1; l <= nb_lig; ++l)
      {
        const double x = W(k) * c(l);
        if (pt(k) >= l && mat.Existe(l, pt(k)) && std::fabs(x) > ConstMath::trespetit) mat(l, pt(k)) += x;
        const double y = W(k) * r(l);
        if (l >= pt(k) && mat.Existe(pt(k), l) && std::fabs(y) > ConstMath::trespetit) mat(pt(k), l) += y;
      }
  }

  const double s = sm(p);
  const double s2 = (vec2 != nullptr) ? (*vec2)(p) : 0.;
  for (int i = 1; i <= n; ++i)
  {
    sm(pt(i)) += W(i) * s;
    if (vec2 != nullptr) (*vec2)(pt(i)) += W(i) * s2;
  }
}

void CondLim::CondlineaireCHRepere(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt, const Vecteur& val,
                                   double beta, Vecteur* vec2)
{
  const Vecteur V = LigneRepere(val);
  Rotation(mat, sm, pt, V, vec2);
  sauveLineaires.push_front(lineaires(1, V, pt, beta));
}

void CondLim::CondlineaireImpose(Mat_abstraite& mat, Vecteur& sm, Vecteur* vec2)
{
  for (const lineaires& l : sauveLineaires)
  {
    const int p = l.pt(l.indice);
    Val_imposee_Mat(mat, sm, p, l.beta, vec2);
    Val_imposee_Sm(sm, p, l.beta, vec2);
  }
  if (ParaGlob::NiveauImpression() > 9)
  {
    mat.Affichage_ecran(std::string(" affichage de la matrice de raideur (puissance interne) apres blocage dus aux ")
                        + " conditions lineaires limites");
    sm.Affichage_ecran(std::string(" affichage du second membre (puissance interne) apres blocage dus aux ")
                       + " conditions lineaires limites");
  }
}

void CondLim::CondiLineaireImposeComplet(Mat_abstraite& mat, Vecteur& sm, const Tableau<int>& pt,
                                         const Vecteur& val, double beta, Vecteur* vec2)
{
  const Vecteur V = LigneRepere(val);
  Rotation(mat, sm, pt, V, vec2);
  sauveLineaires.push_front(lineaires(1, V, pt, beta));
  const int p = pt(1);
  Val_imposee_Mat(mat, sm, p, beta, vec2);
  Val_imposee_Sm(sm, p, beta, vec2);
  // back to the initial unknowns: the row p of the inverse transformation is the relation
  Rotation(mat, sm, pt, val, vec2);
}

void CondLim::RepInitiaux(Vecteur& sol) const
{
  for (const lineaires& l : sauveLineaires)
  {
    double v = 0.;
    const int n = l.valRep.Taille();
    for (int i = 1; i <= n; ++i) v += l.valRep(i) * sol(l.pt(i));
    sol(l.pt(l.indice)) = v;
  }
  if (!sauveLineaires.empty() && ParaGlob::NiveauImpression() > 9)
    sol.Affichage_ecran(" affichage du vecteur solution (delta_ddl) apres retour dans les reperes initiaux");
}
