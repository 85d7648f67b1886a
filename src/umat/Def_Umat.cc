/*
 * Serves a material point whose strains arrive ready-made: metric requests go to the Met_ElemPoint
 * behind the base class pointer, and equivalent strains are computed from the delivered tensors.
 * Mise_a_jourUmat hands the bases to the metric, Cal_defUmat has it compute its quantities, and
 * CalDefEqui uses that record to raise an index of the strains.
 */
#include "umat/Def_Umat.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "umat/Met_ElemPoint.h"

namespace {

// sqrt(2/3 (A:A - (tr A)^2 / 3)) of the mixed tensor A (0 for a round-off below zero).
double Equivalent_mixte(const TenseurHB& A)
{
  // A stretch of 0.02 with -0.01 on the two other axes has trace 0 and A:A = 0.0006; two thirds of
  // that is 0.0004, whose root gives back 0.02.
  const double tr = A.Trace();
  const double q = 0.6666666666666666 * ((A && A) - tr * tr / 3.);
  return q > 0. ? std::sqrt(q) : 0.;
}

Met_ElemPoint& Metrique_point(Met_abstraite* met)
{
  // The base class holds the metric under its abstract type; the cast gives null for another
  // metric class, which the check reports.
  Met_ElemPoint* m = dynamic_cast<Met_ElemPoint*>(met);
  KV_VERIF(m != nullptr, "\n erreur : la metrique d'un point Umat doit etre une Met_ElemPoint "
                             << "\n Def_Umat::Cal_defUmat(...");
  return *m;
}

}  // namespace

Def_Umat::Def_Umat() : Deformation()
{
  std::cout << "\nErreur : le constructeur par defaut ne doit pa etre utilise !\n"
            << "Def_Umat::Def_Umat () \n";
  Sortie(1);
}

Def_Umat::Def_Umat(Met_abstraite& met, Tableau<Noeud*>& tabNoeud, const Tableau<Mat_pleine>& tabDphi,
                   const Tableau<Vecteur>& tabPhi, Enum_type_deformation type)
    : Deformation(met, tabNoeud, tabDphi, tabPhi, type)
{
}

Deformation* Def_Umat::Nevez_deformation(Tableau<Noeud*>& tabN) const
{
  // The copy is first bound to the same nodes as this object, then redirected to tabN. The caller
  // owns the returned object.
  Def_Umat* d = new Def_Umat(*this);
  d->PointeurTableauNoeud(tabN);
  return d;
}

void Def_Umat::Mise_a_jourUmat(const UmatAbaqus& umat) { Metrique_point(metrique).Mise_a_jour(umat); }

const Met_abstraite::Umat_cont& Def_Umat::Cal_defUmat(bool premier_calcul)
{
  return Metrique_point(metrique).Calcul_grandeurs_Umat(premier_calcul);
}

void Def_Umat::CalDefEqui(const Tableau<double>& def_equi_t, TenseurBB& epsBB_tdt, Tableau<double>& def_equi,
                          TenseurBB& DepsBB, TenseurBB& delta_epsBB, const Met_abstraite::Umat_cont& ex,
                          bool premier_calcul)
{
  const int d = std::abs(epsBB_tdt.Dimension());
  std::unique_ptr<TenseurHB> A(NevezTenseurHB(d));
  // A is a work tensor used twice: the increment must be taken from it before the total strain
  // overwrites it.
  ex.gijHH_tdt->Multiplie(*A, delta_epsBB);
  const double incr = Equivalent_mixte(*A);
  def_equi(1) = def_equi_t(1) + incr;
  def_equi(4) = incr;
  ex.gijHH_tdt->Multiplie(*A, epsBB_tdt);
  def_equi(2) = Equivalent_mixte(*A);
  // The largest strain only grows: a current value at or below the old maximum leaves def_equi(3)
  // as the caller passed it.
  if (def_equi(2) > def_equi_t(3)) def_equi(3) = def_equi(2);
  if (saveDefResul != nullptr)
  {
    // The first computation also fills the reference state of the saved data, ahead of the values
    // at the end of the step.
    if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
    saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  }
}
