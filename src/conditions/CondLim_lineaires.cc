// Linear conditions imposed by change of frame of the unknowns.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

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

// The relation (pt, val) in the unknowns reached by the changes of frame of l (most recent
// first): each unknown that an earlier relation eliminated is replaced, in the order of
// application, by that relation's row of T, whose entry at the eliminated position goes to
// the new unknown there. False, ptc and valc untouched, when no such unknown is held.
bool DansLeRepereCourant(const List_io<CondLim::lineaires>& l, const Tableau<int>& pt, const Vecteur& val,
                         Tableau<int>& ptc, Vecteur& valc)
{
  std::vector<int> p;
  std::vector<double> c;
  auto cherche = [&p](int q) {
    for (size_t e = 0; e < p.size(); ++e)
      if (p[e] == q) return static_cast<int>(e);
    return -1;
  };
  bool change = false;
  for (auto it = l.rbegin(); it != l.rend(); ++it)
  {
    const CondLim::lineaires& r = *it;
    if (!r.repere_change) continue;
    const int q = r.pt(r.indice);
    if (!change)
    {
      bool tient = false;
      for (int i = 1; i <= pt.Taille() && !tient; ++i) tient = pt(i) == q;
      if (!tient) continue;
      p.assign(&pt(1), &pt(1) + pt.Taille());
      c.assign(val.Taille(), 0.);
      for (int i = 1; i <= val.Taille(); ++i) c[i - 1] = val(i);
      change = true;
    }
    const int e = cherche(q);
    if (e < 0) continue;
    KV_VERIF(e != 0, "\n erreur: deux conditions lineaires eliminent la meme inconnue (position " << q
                         << " du systeme): la seconde ne peut etre appliquee "
                         << "\n CondLim::CondlineaireCHRepere(..." << std::endl);
    const double a = c[e];
    c[e] = a * r.valRep(r.indice);
    for (int i = 1; i <= r.pt.Taille(); ++i)
    {
      if (i == r.indice) continue;
      const int f = cherche(r.pt(i));
      if (f >= 0)
        c[f] += a * r.valRep(i);
      else
      {
        p.push_back(r.pt(i));
        c.push_back(a * r.valRep(i));
      }
    }
  }
  if (!change) return false;
  double maxi = 0.;
  for (double x : c) maxi = std::max(maxi, std::fabs(x));
  KV_VERIF(maxi == 0. || std::fabs(c[0]) > 1e-12 * maxi,
           "\n erreur: la condition lineaire qui elimine l'inconnue de position " << p[0]
               << " du systeme n'en depend plus une fois ecrite avec les conditions lineaires appliquees "
               << "avant elle: les conditions sont liees et ne peuvent etre appliquees ensemble "
               << "\n CondLim::CondlineaireCHRepere(..." << std::endl);
  const int n = static_cast<int>(p.size());
  ptc.Change_taille(n);
  valc.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    ptc(i) = p[i - 1];
    valc(i) = c[i - 1];
  }
  return true;
}

bool StockagePrevu(Enum_matrice t)
{
  switch (t)
  {
    case CARREE: case CARREE_SYMETRIQUE: case BANDE_SYMETRIQUE: case BANDE_NON_SYMETRIQUE: case CARREE_LAPACK:
    case CARREE_SYMETRIQUE_LAPACK: case BANDE_SYMETRIQUE_LAPACK: case BANDE_NON_SYMETRIQUE_LAPACK:
    case CREUSE_COMPRESSEE_COLONNE:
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
  Tableau<int> ptc;
  Vecteur valc;
  const bool nouvelles = DansLeRepereCourant(sauveLineaires, pt, val, ptc, valc);
  const Tableau<int>& p = nouvelles ? ptc : pt;
  const Vecteur V = LigneRepere(nouvelles ? valc : val);
  Rotation(mat, sm, p, V, vec2);
  sauveLineaires.push_front(lineaires(1, V, p, beta));
}

void CondLim::CondlineaireImpose(Mat_abstraite& mat, Vecteur& sm, Vecteur* vec2)
{
  for (const lineaires& l : sauveLineaires)
  {
    // a relation imposed in one operation is held already, by the row it left in the matrix
    if (!l.repere_change) continue;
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
  // the relation in the unknowns the system is expressed in
  Tableau<int> ptc;
  Vecteur valc;
  const bool nouvelles = DansLeRepereCourant(sauveLineaires, pt, val, ptc, valc);
  const Tableau<int>& pts = nouvelles ? ptc : pt;
  const Vecteur& vals = nouvelles ? valc : val;
  const Vecteur V = LigneRepere(vals);
  Rotation(mat, sm, pts, V, vec2);
  sauveLineaires.push_front(lineaires(1, V, pts, beta));
  sauveLineaires.front().repere_change = false;
  const int p = pts(1);
  Val_imposee_Mat(mat, sm, p, beta, vec2);
  Val_imposee_Sm(sm, p, beta, vec2);
  // back to the unknowns of before: the row p of the inverse transformation is the relation
  Rotation(mat, sm, pts, vals, vec2);
}

void CondLim::RepInitiaux(Vecteur& sol) const
{
  for (const lineaires& l : sauveLineaires)
  {
    // (the system was brought back to the unknowns of before such a relation at once)
    if (!l.repere_change) continue;
    double v = 0.;
    const int n = l.valRep.Taille();
    for (int i = 1; i <= n; ++i) v += l.valRep(i) * sol(l.pt(i));
    sol(l.pt(l.indice)) = v;
  }
  if (!sauveLineaires.empty() && ParaGlob::NiveauImpression() > 9)
    sol.Affichage_ecran(" affichage du vecteur solution (delta_ddl) apres retour dans les reperes initiaux");
}
