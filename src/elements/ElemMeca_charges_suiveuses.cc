// Following surface load: a force density given in the initial configuration whose
// direction is carried by the face as it rotates and deforms, its magnitude kept.
// Components are taken on the initial dual base and the initial unit normal (so that the
// force on the initial face is the given one), then put back on the current covariant base
// and unit normal; the load stiffness is minus the derivative of the residual.

#include <cmath>
#include <iostream>

#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "elements/LesChargeExtSurElement.h"
#include "elements/OutilsCharges.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "reference_elements/ElemGeomC0.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "nodes/DdlElement.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using Vec3Suiv = OutilsCharges::Vec3;
using ForceSuiveuse = OutilsCharges::ForceSuiveuse;

Vec3Suiv De(const Coordonnee& c) { return OutilsCharges::De(c); }

// g . dM for a position gradient g of three components.
double Var_fct_suiv(const double* g, const Coordonnee& dM)
{
  double s = 0.;
  // The sum stops at the smaller of 3 and the dimension of dM, so with two-component positions the
  // third gradient component is left out.
  for (int j = 1; j <= dM.Dimension() && j <= 3; ++j) s += g[j - 1] * dM(j);
  return s;
}

// Calls Sortie(1) unless the space has dimension 3 and the problem is not axisymmetric; entete
// supplies the start of the message.
void Verifie_dimension_surface(const char* entete)
{
  if (ParaGlob::Dimension() != 3 || ParaGlob::AxiSymetrie())
  {
    std::cout << entete << " ElemMeca::SM_charge_line_Suiv_E ( ..." << " \n dim = " << ParaGlob::Dimension();
    Sortie(1);
  }
}

}  // namespace

// The face-n list of the following surface loads, sized to the face's points.
Tableau<Coordonnee>& ElemMeca::Liste_PressDir(int numFace, int nbpti)
{
  LesChargeExtSurElement& c = Charges_ext_stockees();
  // The table is sized on first use, with one list per face, or per edge of the element in the
  // axisymmetric case; numFace then picks the list.
  if (c.LesPressDir() == nullptr)
  {
    const ElemGeomC0& g = ElementGeometrique_const();
    c.LesPressDir_Change_taille(ParaGlob::AxiSymetrie() ? g.NbSe() : g.NbFe());
  }
  Tableau<Coordonnee>& l = (*c.LesPressDir())(numFace);
  // The list is resized when the number of points differs, otherwise the earlier values stay until
  // the point loop overwrites them.
  if (l.Taille() != nbpti) l.Change_taille(nbpti, Coordonnee(ParaGlob::Dimension()));
  return l;
}

// Scales A by the function's values at the point of def (one value for all, or one
// each); the factor of component i goes to facteur[i]. With grad given (the implicit forms
// with a load stiffness), grad[3 i + j - 1] gets d facteur[i] / d x_j of the point's
// position and the return says whether the function depends on it.
bool ElemMeca::Echelle_fct_charge_suiv(Fonction_nD* pt_fonct, Deformation& def, const Met_abstraite::Impli* impli,
                                       const Met_abstraite::Expli* expli, double* A, int m, const char* quoi,
                                       double* facteur, double* grad)
{
  // The callers here pass either impli or expli and null for the other, according to the metric
  // they have just computed at the point.
  const Tableau<double>& v = Valeurs_fct_charge(*pt_fonct, def, impli, nullptr, expli);
  const int nv = v.Taille();
  if (nv != 1 && nv != m)
  {
    std::cout << "\n *** erreur dans l'utilisation d'une fct nD pour un chargement" << quoi << v.Taille()
              << " devrait etre soit 1, soit " << m << std::endl;
    Sortie(1);
  }
  for (int i = 0; i < m; ++i)
  {
    // With nv = 1 and m = 3 the three components share v(1); with nv = 3, component i = 1 takes
    // v(2).
    facteur[i] = v(nv == 1 ? 1 : i + 1);
    // A is scaled in place, so a caller that still needs the force before scaling has to copy it
    // first, as the implicit forms do.
    A[i] *= facteur[i];
  }
  if (grad == nullptr) return false;
  // Room for three values with three position derivatives each, which is enough as m is 3 for
  // surfaces and 2 for lines.
  double g[9];
  if (!Gradient_fct_charge(*pt_fonct, nv, g)) return false;
  // A single value has one gradient row, repeated for each component: for i = 2, grad[6..8] gets
  // g[0..2] when nv = 1, and g[6..8] when nv = m.
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < 3; ++j) grad[3 * i + j] = g[3 * (nv == 1 ? 0 : i) + j];
  return true;
}

// Adds the load to the residual stored for the face, without zeroing it first, and returns that
// same vector. At each integration point the force is computed from the two bases, scaled by the
// function if there is one, recorded, then spread over the nodes by the shape functions.
Vecteur& ElemMeca::SM_charge_surf_Suiv_E(DdlElement&, int numFace, const Tableau<Vecteur>& taphi, int nbne,
                                         const Vecteur& poids, const Coordonnee& forc, Fonction_nD* pt_fonct,
                                         const ParaAlgoControle&, bool atdt)
{
  Vecteur& R = *(*res_extS)(numFace);
  const double nF0 = forc.Norme();
  // A negligible force leaves before the dimension check and before the record is touched, so the
  // residual and the recorded values stay as they were.
  if (nF0 < ConstMath::trespetit) return R;
  Verifie_dimension_surface("\n erreur, ce type de chargement n'est valide que pour la dimension 3 !!  et non axi");
  Deformation& D = *defSurf(numFace);
  Tableau<Coordonnee>& enreg = Liste_PressDir(numFace, D.Phi1_Taille());
  ForceSuiveuse f;
  // ip advances with the integration point of D and indexes poids, taphi and enreg, which must
  // therefore follow the same point order.
  int ip = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ip)
  {
    // With atdt, the end-of-step metric is converted by Tdt_dans_t, so the code below reads the
    // fields suffixed _t in both cases.
    const Met_abstraite::Expli ex = atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
    f.Calcule(forc, nF0, ex.giB_0->Coordo(1), ex.giB_0->Coordo(2), ex.giB_t->Coordo(1), ex.giB_t->Coordo(2),
              true);
    double facteur[3];
    if (pt_fonct != nullptr)
      Echelle_fct_charge_suiv(pt_fonct, D, nullptr, &ex, f.A.x, 3, " surfacique suiveuse: la dimension de la fct nD ",
                              facteur, nullptr);
    // The record is written after the scaling, so it holds the force density really applied at the
    // point.
    Coordonnee& e = enreg(ip);
    for (int i = 0; i < 3; ++i) e(i + 1) = f.A[i];
    // The jacobian is the current one, so the density acts on the deformed face: the same density
    // on a point whose jacobian has doubled gives twice the nodal force.
    const double Jw = (*ex.jacobien_t) * poids(ip);
    const Vecteur& phi = taphi(ip);
    // r follows the unknowns node by node, three components each, r = 3 (a - 1) + i + 1; node 2
    // starts at r = 4.
    for (int a = 1, r = 1; a <= nbne; ++a)
      for (int i = 0; i < 3; ++i, ++r) R(r) += Jw * (f.A[i] * phi(a));
  }
  return R;
}

// Same residual as the explicit form, taken at the end of the step, plus the load stiffness when
// pa asks for it. Column k of the matrix gets minus the derivative of the residual with respect to
// unknown k; without that option the matrix is returned untouched. Both results are added to the
// element's stored arrays.
Element::ResRaid ElemMeca::SMR_charge_surf_Suiv_I(DdlElement& ddls, int numFace, const Tableau<Vecteur>& taphi,
                                                  int nbne, const Vecteur& poids, const Coordonnee& forc,
                                                  Fonction_nD* pt_fonct, const ParaAlgoControle& pa)
{
  ResRaid el;
  el.res = (*res_extS)(numFace);
  el.raid = (*raid_extS)(numFace);
  const double nF0 = forc.Norme();
  if (nF0 < ConstMath::trespetit) return el;
  const bool avec_raid = pa.Var_charge_externe();
  Deformation& D = *defSurf(numFace);
  const int nd = ddls.NbDdl();
  Vecteur& R = *el.res;
  Mat_pleine& K = *el.raid;
  Tableau<Coordonnee>& enreg = Liste_PressDir(numFace, D.Phi1_Taille());
  ForceSuiveuse f;
  int ip = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ip)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verifie_dimension_surface("\n erreur, ce type de chargement n'est valide pour pour la dimension 3 !!  et non axi");
    // The force needs two tangent vectors, read just below as Coordo(1) and Coordo(2), so any
    // other count ends in Sortie(1).
    if (ex.giB_tdt->NbVecteur() != 2)
    {
      std::cout << "\n erreur, pb de nombre de vecteurs pour la surface !!"
                << " ElemMeca::SM_charge_surf_Suiv_I  (....  " << ex.giB_tdt->NbVecteur() << " dim = "
                << ParaGlob::Dimension();
      Sortie(1);
    }
    f.Calcule(forc, nF0, ex.giB_0->Coordo(1), ex.giB_0->Coordo(2), ex.giB_tdt->Coordo(1), ex.giB_tdt->Coordo(2),
              true);
    // the force before the function, the function's factors and their position gradient
    const Vec3Suiv A0 = f.A;
    // Factors of 1 keep the stiffness formula valid when there is no function. grad is not
    // initialised and may be read only when var_fct is true.
    double facteur[3] = {1., 1., 1.}, grad[9];
    // The gradient is requested only when the stiffness is built; otherwise a null pointer is
    // passed and var_fct is false, even if the function depends on the position.
    const bool var_fct = pt_fonct != nullptr &&
                         Echelle_fct_charge_suiv(pt_fonct, D, &ex, nullptr, f.A.x, 3,
                                                 " surfacique suiveuse: la dimension de la fct nD ", facteur,
                                                 avec_raid ? grad : nullptr);
    Coordonnee& e = enreg(ip);
    for (int i = 0; i < 3; ++i) e(i + 1) = f.A[i];
    const double J = *ex.jacobien_tdt;
    const double w = poids(ip);
    const Vecteur& phi = taphi(ip);
    for (int a = 1, r = 1; a <= nbne; ++a)
      for (int i = 0; i < 3; ++i, ++r) R(r) += J * w * (f.A[i] * phi(a));
    // The residual and the record are complete by now, so skipping the rest of the point drops the
    // stiffness alone.
    if (!avec_raid) continue;
    const Tableau<BaseB>& dgi = *ex.d_giB_tdt;
    const Vecteur& dJ = *ex.d_jacobien_tdt;
    // the position's variations, read after the metric and the function (shared tables)
    const Tableau<Coordonnee>* dM = var_fct ? &D.Der_Posi_tdt() : nullptr;
    for (int k = 1; k <= nd; ++k)
    {
      // Variation gives the change of the unscaled force for the state set by the last Calcule, so
      // it must stay after the Calcule of the same point.
      Vec3Suiv dA = f.Variation(De(dgi(k).Coordo(1)), De(dgi(k).Coordo(2)));
      for (int i = 0; i < 3; ++i) dA[i] *= facteur[i];
      // Product rule on factor times force. With factor 2, A0 = 5, an unscaled variation of 0.1
      // and a factor variation of 0.3, dA = 2 x 0.1 + 0.3 x 5 = 1.7. A0 is used because f.A is
      // already scaled to 10 and would count the factor twice.
      if (var_fct)
        for (int i = 0; i < 3; ++i) dA[i] += Var_fct_suiv(grad + 3 * i, (*dM)(k)) * A0[i];
      // Both the force and the jacobian vary with unknown k. With dA = 1.7, J = 2, dJ = 0.1, f.A =
      // 10, w = 0.5 and phi = 1, the entry decreases by 0.5 x (3.4 + 1) = 2.2.
      for (int a = 1, r = 1; a <= nbne; ++a)
        for (int i = 0; i < 3; ++i, ++r) K(r, k) -= w * phi(a) * (dA[i] * J + dJ(k) * f.A[i]);
    }
  }
  LibereTenseur();
  return el;
}

// ------------------------------------------------------------------ following line load
// Plane problems (or axisymmetric ones): the components of F0 on the initial unit tangent
// and its quarter turn are put back on the current unit tangent and its quarter turn.

namespace {

// Passes in dimension 2, and in any dimension when the problem is axisymmetric; it calls Sortie(1)
// when neither holds.
void Verifie_dimension_ligne()
{
  if (ParaGlob::Dimension() != 2 && !ParaGlob::AxiSymetrie())
  {
    std::cout << "\n erreur, pour l'instant seul la dimension 2 est permise avec les forces suiveuses"
              << " ElemMeca::SM_charge_line_Suiv_E ( ..." << " \n dim = " << ParaGlob::Dimension();
    Sortie(1);
  }
}

using ForceLigneSuiveuse = OutilsCharges::ForceLigneSuiveuse;

}  // namespace

Tableau<Coordonnee>& ElemMeca::Liste_LineiqueSuiveuse(int numArete, int nbpti)
{
  LesChargeExtSurElement& c = Charges_ext_stockees();
  if (c.LesLineiqueSuiveuse() == nullptr)
  {
    const ElemGeomC0& g = ElementGeometrique_const();
    // numArete indexes a table of NbSe() lists, or of Nbne() lists in the axisymmetric case.
    c.LesLineiqueSuiveuse_Change_taille(ParaGlob::AxiSymetrie() ? g.Nbne() : g.NbSe());
  }
  Tableau<Coordonnee>& l = (*c.LesLineiqueSuiveuse())(numArete);
  // The items take the space dimension, which can exceed 2 in the axisymmetric case; the loops
  // below fill components 1 and 2 only.
  if (l.Taille() != nbpti) l.Change_taille(nbpti, Coordonnee(ParaGlob::Dimension()));
  return l;
}

// Line counterpart of the explicit surface load, with one tangent and two components per node.
// There is no early return for a small force, so the record is rewritten for such a force too.
Vecteur& ElemMeca::SM_charge_line_Suiv_E(DdlElement&, int numArete, const Tableau<Vecteur>& taphi, int nbne,
                                         const Vecteur& poids, const Coordonnee& forc, Fonction_nD* pt_fonct,
                                         const ParaAlgoControle&, bool atdt)
{
  Vecteur& R = *(*res_extA)(numArete);
  Deformation& D = *defArete(numArete);
  Tableau<Coordonnee>& enreg = Liste_LineiqueSuiveuse(numArete, D.Phi1_Taille());
  ForceLigneSuiveuse f;
  int ip = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ip)
  {
    const Met_abstraite::Expli ex = atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
    Verifie_dimension_ligne();
    f.Calcule(forc, ex.giB_0->Coordo(1), ex.giB_t->Coordo(1));
    double facteur[2];
    if (pt_fonct != nullptr)
      Echelle_fct_charge_suiv(pt_fonct, D, nullptr, &ex, f.F, 2, " lineique suiveuse: la dimension de la fct nD ",
                              facteur, nullptr);
    Coordonnee& e = enreg(ip);
    for (int i = 0; i < 2; ++i) e(i + 1) = f.F[i];
    const double Jw = (*ex.jacobien_t) * poids(ip);
    const Vecteur& phi = taphi(ip);
    // Two unknowns per node here, r = 2 (a - 1) + i + 1, so the second component of node 3 is r =
    // 6.
    for (int a = 1, r = 1; a <= nbne; ++a)
      for (int i = 0; i < 2; ++i, ++r) R(r) += Jw * (f.F[i] * phi(a));
  }
  return R;
}

// Adds the end-of-step residual and, on request, minus its derivative to the edge's stored arrays,
// in the same order as the surface form: metric, force, function, record, residual, then
// stiffness.
Element::ResRaid ElemMeca::SMR_charge_line_Suiv_I(DdlElement& ddls, int numArete, const Tableau<Vecteur>& taphi,
                                                  int nbne, const Vecteur& poids, const Coordonnee& forc,
                                                  Fonction_nD* pt_fonct, const ParaAlgoControle& pa)
{
  ResRaid el;
  el.res = (*res_extA)(numArete);
  el.raid = (*raid_extA)(numArete);
  const bool avec_raid = pa.Var_charge_externe();
  Deformation& D = *defArete(numArete);
  const int nd = ddls.NbDdl();
  Vecteur& R = *el.res;
  Mat_pleine& K = *el.raid;
  Tableau<Coordonnee>& enreg = Liste_LineiqueSuiveuse(numArete, D.Phi1_Taille());
  ForceLigneSuiveuse f;
  int ip = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ip)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verifie_dimension_ligne();
    f.Calcule(forc, ex.giB_0->Coordo(1), ex.giB_tdt->Coordo(1));
    // Copy taken before the function scales f.F in place; the gradient term of the stiffness needs
    // these unscaled values.
    const double F0[2] = {f.F[0], f.F[1]};
    // Two force components with three position derivatives each make the six entries of grad, so
    // component i starts at grad + 3 i.
    double facteur[2] = {1., 1.}, grad[6];
    const bool var_fct = pt_fonct != nullptr &&
                         Echelle_fct_charge_suiv(pt_fonct, D, &ex, nullptr, f.F, 2,
                                                 " lineique suiveuse: la dimension de la fct nD ", facteur,
                                                 avec_raid ? grad : nullptr);
    Coordonnee& e = enreg(ip);
    for (int i = 0; i < 2; ++i) e(i + 1) = f.F[i];
    const double J = *ex.jacobien_tdt;
    const double w = poids(ip);
    const Vecteur& phi = taphi(ip);
    for (int a = 1, r = 1; a <= nbne; ++a)
      for (int i = 0; i < 2; ++i, ++r) R(r) += J * w * (f.F[i] * phi(a));
    if (!avec_raid) continue;
    const Tableau<BaseB>& dgi = *ex.d_giB_tdt;
    const Vecteur& dJ = *ex.d_jacobien_tdt;
    // The position variations are fetched only when the function's gradient is used; dM is null
    // otherwise and must not be read.
    const Tableau<Coordonnee>* dM = var_fct ? &D.Der_Posi_tdt() : nullptr;
    for (int k = 1; k <= nd; ++k)
    {
      double dF[2];
      f.Variation(dgi(k).Coordo(1), dF);
      for (int i = 0; i < 2; ++i)
      {
        dF[i] *= facteur[i];
        if (var_fct) dF[i] += Var_fct_suiv(grad + 3 * i, (*dM)(k)) * F0[i];
      }
      // f.F is the scaled force, consistent with dF, which has already received the factor and its
      // variation.
      for (int a = 1, r = 1; a <= nbne; ++a)
        for (int i = 0; i < 2; ++i, ++r) K(r, k) -= w * phi(a) * (dF[i] * J + dJ(k) * f.F[i]);
    }
  }
  LibereTenseur();
  return el;
}
