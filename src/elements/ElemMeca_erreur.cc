// Stress recovery at the nodes and stress-error estimate of a mechanical element, on the
// configuration and the stresses at t: the element's share of the least-squares projection
// of the point stresses on the nodal shape functions, the element error between the point
// stresses and the projected field, and the right-hand side of the nodal error.

#include "elements/ElemMeca.h"

#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Releases the tensor temporaries whatever the exit.
struct Liberation
{
  ~Liberation() { LibereTenseur(); }
};

// Work tensor k (0 to 2) of the given dimension, kept from call to call (one element at a
// time); valid until the next call asking for another dimension.
TenseurHB& Travail_HB(int k, int dim)
{
  static std::unique_ptr<TenseurHB> t[3];
  if (!t[k] || t[k]->Dimension() != dim) t[k].reset(NevezTenseurHB(dim, 0.));
  return *t[k];
}
TenseurHH& Travail_HH(int dim)
{
  static std::unique_ptr<TenseurHH> t;
  if (!t || t->Dimension() != dim) t.reset(NevezTenseurHH(dim, 0.));
  return *t;
}

// res := sum over the nodes of phi(n) times the stress of node n (its SIG values; zero for
// a node without them); nodal is a work tensor of res's dimension.
void Interpole(const Tableau<Noeud*>& noeuds, const Vecteur& phi, int nbNoeud, TenseurHB& res, TenseurHB& nodal)
{
  const int dim = res.Dimension();
  res.Inita(0.);
  for (int n = 1; n <= nbNoeud; ++n)
  {
    nodal.Inita(0.);
    noeuds(n)->Contrainte(nodal);
    const double f = phi(n);
    for (int i = 1; i <= dim; ++i)
      for (int j = 1; j <= dim; ++j) res.Coor(i, j) += f * nodal(i, j);
  }
}

// n := the unit normal g1 x g2 / |g1 x g2| of a base of two vectors of space; 0 for any
// other base.
void Normale_unitaire(const BaseB& g, double n[3])
{
  n[0] = n[1] = n[2] = 0.;
  if (g.NbVecteur() != 2) return;
  const CoordonneeB& a = g(1);
  const CoordonneeB& b = g(2);
  if (a.Dimension() != 3 || b.Dimension() != 3) return;
  n[0] = a(2) * b(3) - a(3) * b(2);
  n[1] = a(3) * b(1) - a(1) * b(3);
  n[2] = a(1) * b(2) - a(2) * b(1);
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (l <= 0.) return;
  for (int k = 0; k < 3; ++k) n[k] /= l;
}

}  // namespace

Vecteur* ElemMeca::SigmaAuNoeud_ResRaid(int nbNoeud, const Tableau<Vecteur>& shape, const Vecteur& weights,
                                        Tableau<Vecteur*>& rhs, Mat_pleine& matrix, const Tableau<Vecteur>& shapeEr,
                                        const Vecteur& weightsEr)
{
  Liberation liberation;
  const int nbcomp = rhs.Taille();
  for (int k = 1; k <= nbcomp; ++k) rhs(k)->Zero();
  matrix.Initialise(0.);
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  TenseurHH& sigHH = Travail_HH(ParaGlob::Dimension());
  // the stress across the plane, kept from call to call (one element at a time); in space
  // it is added along the normal, so that the nodes hold the whole state
  static Vecteur rhs33;
  const bool plan = ParaGlob::Dimension() == 2 && loiComp != nullptr;
  const bool espace = ParaGlob::Dimension() == 3 && loiComp != nullptr && nbcomp == 6;
  bool avec33 = false;
  if (plan)
  {
    if (rhs33.Taille() != nbNoeud) rhs33.Change_taille(nbNoeud);
    rhs33.Zero();
  }
  // the integral of each shape function by the element's rule (masse_pti) and by the
  // projection's (masse_err), the measure by the element's rule and the integral of each
  // component (moyenne, then moyenne33 across the plane), kept from call to call
  static Vecteur masse_pti, masse_err, moyenne;
  if (masse_pti.Taille() != nbNoeud) masse_pti.Change_taille(nbNoeud);
  if (masse_err.Taille() != nbNoeud) masse_err.Change_taille(nbNoeud);
  if (moyenne.Taille() != nbcomp) moyenne.Change_taille(nbcomp);
  masse_pti.Zero();
  masse_err.Zero();
  moyenne.Zero();
  double mesure = 0., moyenne33 = 0.;

  deformation->PremierPtInteg();
  for (int p = 1; deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    (*lesPtIntegMeca)(p).SigHH_t_const().BaseAbsolue(sigHH, *ex.giB_t);
    const double poids = weights(p) * (*ex.jacobien_t);
    const Vecteur& phi = shape(p);
    double s33 = 0.;
    const bool a33 = (plan || espace) && p <= tab_save_loi.Taille() &&
                     loiComp->Contrainte_hors_plan(tab_save_loi(p), s33);
    double normale[3] = {0., 0., 0.};
    if (espace && a33) Normale_unitaire(*ex.giB_t, normale);
    for (int k = 1; k <= nbcomp; ++k)
    {
      const int i = ordre(k, 1), j = ordre(k, 2);
      const double s = (sigHH(i, j) + s33 * normale[i - 1] * normale[j - 1]) * poids;
      Vecteur& r = *rhs(k);
      for (int n = 1; n <= nbNoeud; ++n) r(n) += phi(n) * s;
      moyenne(k) += s;
    }
    if (plan && a33)
    {
      avec33 = true;
      for (int n = 1; n <= nbNoeud; ++n) rhs33(n) += phi(n) * s33 * poids;
      moyenne33 += s33 * poids;
    }
    mesure += poids;
    for (int n = 1; n <= nbNoeud; ++n) masse_pti(n) += phi(n) * poids;
    deformation->NevezPtInteg();
  }

  deformation_erreur->PremierPtInteg();
  for (int q = 1; deformation_erreur->DernierPtInteg(); ++q)
  {
    deformation_erreur->ChangeNumInteg(q);
    const Met_abstraite::Expli& ex = deformation_erreur->Cal_explicit_t(true);
    const double poids = weightsEr(q) * (*ex.jacobien_t);
    const Vecteur& phi = shapeEr(q);
    for (int n = 1; n <= nbNoeud; ++n)
    {
      const double a = phi(n) * poids;
      masse_err(n) += a;
      for (int m = 1; m <= nbNoeud; ++m) matrix(n, m) += a * phi(m);
    }
    deformation_erreur->NevezPtInteg();
  }
  // The two rules need not give each shape function the same integral (one point on a
  // ring, whose weight grows with the radius; a distorted quadrangle): the mean of the
  // point stresses is integrated by the matrix's rule, only their departure from it by the
  // element's points. A uniform state then has itself as nodal values.
  if (mesure > 0.)
  {
    for (int k = 1; k <= nbcomp; ++k)
    {
      const double m = moyenne(k) / mesure;
      Vecteur& r = *rhs(k);
      for (int n = 1; n <= nbNoeud; ++n) r(n) += (masse_err(n) - masse_pti(n)) * m;
    }
    if (avec33)
    {
      const double m = moyenne33 / mesure;
      for (int n = 1; n <= nbNoeud; ++n) rhs33(n) += (masse_err(n) - masse_pti(n)) * m;
    }
  }
  return avec33 ? &rhs33 : nullptr;
}

void ElemMeca::Cal_ErrElem(int type, double& errElemRelative, double& numerateur, double& denominateur, int nbNoeud,
                           const Tableau<Vecteur>& shape, const Vecteur& weights, const Tableau<Vecteur>& shapeEr,
                           const Vecteur& weightsEr)
{
  KV_VERIF(type == 1, "\nErreur : valeur incorrecte du type de calcul d'erreur !\n"
                          << "ElemMeca::ErreurElement(int type  , type = \n" << type);
  Liberation liberation;
  const int dim = ParaGlob::Dimension();
  TenseurHB& sig = Travail_HB(0, dim);
  TenseurHB& sigEtoile = Travail_HB(1, dim);
  TenseurHB& nodal = Travail_HB(2, dim);
  double N = 0., D = 0., V = 0.;

  deformation->PremierPtInteg();
  for (int p = 1; deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    (*lesPtIntegMeca)(p).SigHH_t_const().BaseAbsolue(sig, *ex.giB_t);
    // in space, the stress across the plane along the normal, as the nodes hold it
    double s33 = 0.;
    if (dim == 3 && loiComp != nullptr && p <= tab_save_loi.Taille() &&
        loiComp->Contrainte_hors_plan(tab_save_loi(p), s33))
    {
      double n[3];
      Normale_unitaire(*ex.giB_t, n);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) sig.Coor(i, j) += s33 * n[i - 1] * n[j - 1];
    }
    const double poids = (*ex.jacobien_t) * weights(p);
    const double ss = sig && sig;
    D += poids * ss;
    Interpole(tab_noeud, shape(p), nbNoeud, sigEtoile, nodal);
    N += poids * (ss - (sigEtoile && sig) - (sig && sigEtoile));
    deformation->NevezPtInteg();
  }

  deformation_erreur->PremierPtInteg();
  for (int q = 1; deformation_erreur->DernierPtInteg(); ++q)
  {
    deformation_erreur->ChangeNumInteg(q);
    const Met_abstraite::Expli& ex = deformation_erreur->Cal_explicit_t(true);
    const double poids = (*ex.jacobien_t) * weightsEr(q);
    Interpole(tab_noeud, shapeEr(q), nbNoeud, sigEtoile, nodal);
    N += poids * (sigEtoile && sigEtoile);
    V += poids;
    deformation_erreur->NevezPtInteg();
  }

  if (erreur_sig == nullptr) erreur_sig = new double(0.);
  if (erreur_sig_relative == nullptr) erreur_sig_relative = new double(0.);
  *erreur_sig = std::sqrt(std::fabs(N / V));
  denominateur = std::sqrt(std::fabs(D) / V);
  *erreur_sig_relative = denominateur < ConstMath::unpeupetit ? *erreur_sig : *erreur_sig / denominateur;
  numerateur = *erreur_sig;
  errElemRelative = *erreur_sig_relative;
}

void ElemMeca::Cal_ErrAuxNoeuds(int nbNoeud, const Tableau<Vecteur>& shape, const Vecteur& weights,
                                Tableau<Vecteur*>& rhs)
{
  KV_VERIF(erreur_sig_relative != nullptr, "\n erreur: l'erreur de l'element " << num_elt << " du maillage "
                                               << num_maillage << " n'a pas encore ete calculee"
                                               << "\n ElemMeca::Cal_ErrAuxNoeuds(..." << std::endl);
  Liberation liberation;
  Vecteur& r = *rhs(1);
  r.Zero();
  double V = 0.;
  const double err = *erreur_sig_relative;
  deformation->PremierPtInteg();
  for (int p = 1; deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    const double poids = (*ex.jacobien_t) * weights(p);
    const Vecteur& phi = shape(p);
    for (int n = 1; n <= nbNoeud; ++n) r(n) += poids * phi(n) * err;
    V += poids;
    deformation->NevezPtInteg();
  }
  const int niveau = ParaGlob::NiveauImpression();
  for (int i = 1; i <= r.Taille(); ++i)
  {
    const double x = r(i) / V;
    if (x > 0.)
      r(i) = std::sqrt(x);
    else
    {
      if (niveau > 3)
      {
        std::cout << "\n *** warning : bizarre la composante " << i << " du vecteur erreur "
                  << " est negative, on retient sa valeur absolue ";
        if (niveau > 5) std::cout << "\n ElemMeca::Cal_ErrAuxNoeuds ";
        std::cout << std::endl;
      }
      r(i) = std::sqrt(-x);
    }
  }
}
