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

}  // namespace

void ElemMeca::SigmaAuNoeud_ResRaid(int nbNoeud, const Tableau<Vecteur>& shape, const Vecteur& weights,
                                    Tableau<Vecteur*>& rhs, Mat_pleine& matrix, const Tableau<Vecteur>& shapeEr,
                                    const Vecteur& weightsEr)
{
  Liberation liberation;
  const int nbcomp = rhs.Taille();
  for (int k = 1; k <= nbcomp; ++k) rhs(k)->Zero();
  matrix.Initialise(0.);
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  TenseurHH& sigHH = Travail_HH(ParaGlob::Dimension());

  deformation->PremierPtInteg();
  for (int p = 1; deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    (*lesPtIntegMeca)(p).SigHH_t_const().BaseAbsolue(sigHH, *ex.giB_t);
    const double poids = weights(p) * (*ex.jacobien_t);
    const Vecteur& phi = shape(p);
    for (int k = 1; k <= nbcomp; ++k)
    {
      const double s = sigHH(ordre(k, 1), ordre(k, 2)) * poids;
      Vecteur& r = *rhs(k);
      for (int n = 1; n <= nbNoeud; ++n) r(n) += phi(n) * s;
    }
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
      for (int m = 1; m <= nbNoeud; ++m) matrix(n, m) += a * phi(m);
    }
    deformation_erreur->NevezPtInteg();
  }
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
