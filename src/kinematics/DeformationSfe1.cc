/*
 * Computes metric and strain of a three-edged shell facet whose points run over the surface and
 * through the thickness. A selection only records point numbers; each evaluation then passes the
 * shape tables of that point, the thickness and the edge conditions to the metric. A shared record
 * remembers which object, metric, surface point and kind of evaluation last filled the facet, so
 * the other thickness points above it can take a shorter evaluation. The edge conditions must be
 * given before the first full evaluation, and a point must be selected before a metric, strain,
 * frame or position is asked for.
 */
#include "kinematics/DeformationSfe1.h"

#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Sfe1.h"
#include "kinematics/Vect3_brut.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHH.h"

int DeformationSfe1::indic_VerifCal_implicitSfe1 = 0;

namespace {

Met_Sfe1* Metrique_sfe(Met_abstraite* met, const char* operation)
{
  // The cast gives null for a null pointer as well as for another metric type, so one test covers
  // both.
  Met_Sfe1* m = dynamic_cast<Met_Sfe1*>(met);
  KV_VERIF(m != nullptr, "\n erreur, la metrique associee doit etre de type Met_Sfe1 "
                             << "\n DeformationSfe1::" << operation << "(..\n");
  return m;
}

// The refusal of the default constructor, before anything of the object is built.
[[noreturn]] const Deformation& Constructeur_refuse()
{
  // Called as the argument of the base constructor, this runs before any member is set. The return
  // type only makes that call valid; control does not come back from Sortie.
  std::cout << "\nErreur : le constructeur par defaut ne doit pa etre utilise !\n"
            << "DeformationSfe1::DeformationSfe1 () \n";
  Sortie(1);
}

// The thickness tables hold the values of the two-node segment at each thickness point.
const Tableau<Vecteur>& Verif_epaisseur(const Tableau<Vecteur>& tPhiH, const Tableau<Mat_pleine>& tDphiH)
{
  // Values and derivatives are read with the same index numInteg_ep, so the two tables must have
  // the same length, and at least one point is needed for a walk.
  KV_VERIF(tPhiH.Taille() >= 1 && tDphiH.Taille() == tPhiH.Taille(),
           "\n erreur, tables de l'epaisseur incoherentes: " << tPhiH.Taille() << " valeurs et " << tDphiH.Taille()
                                                             << " derivees \n DeformationSfe1::DeformationSfe1(..\n");
  for (int e = 1; e <= tPhiH.Taille(); e++)
    KV_VERIF(tPhiH(e).Taille() == 2, "\n erreur, le point " << e << " de l'epaisseur a " << tPhiH(e).Taille()
                                                             << " fonctions d'interpolation au lieu de 2"
                                                             << "\n DeformationSfe1::DeformationSfe1(..\n");
  return tPhiH;
}

}  // namespace

// ---------------------------------------------------------------- construction

DeformationSfe1::DeformationSfe1()
  : Deformation(Constructeur_refuse()), tabDphiH(nullptr), tabPhiH(nullptr), epaisseur(nullptr),
    tabTypeCL(nullptr), vplan(nullptr), numInteg_ep(0), numInteg_surf(0), numInteg_ep_prec(0),
    numInteg_surf_prec(0), metSfe(nullptr)
{
}

DeformationSfe1::DeformationSfe1(Met_abstraite& met, Tableau<Noeud*>& tabn, const Tableau<Mat_pleine>& tDphi,
                                 const Tableau<Vecteur>& tPhi, const Tableau<Mat_pleine>& tDphiH,
                                 const Tableau<Vecteur>& tPhiH)
  : Deformation(met, tabn, tDphi, tPhi, DEFORMATION_STANDART), tabDphiH(&tDphiH),
    tabPhiH(&Verif_epaisseur(tPhiH, tDphiH)), epaisseur(nullptr), tabTypeCL(nullptr), vplan(nullptr),
    numInteg_ep(0), numInteg_surf(0), numInteg_ep_prec(0), numInteg_surf_prec(0),
    metSfe(Metrique_sfe(&met, "DeformationSfe1"))
{
  // Point 0 is refused by Verif_point, so nothing can be evaluated until a point is selected.
  numInteg = 0;
  numInteg_prec = 0;
  // With two base vectors the thickness is stored in this object. Otherwise the pointer stays
  // null, the thickness being an unknown at the nodes, and Change_epaisseur refuses to run.
  if (met.Nbvec_des_bases() == 2) epaisseur = new Epai();
}

// The thickness is duplicated because each object deletes its own; the shape tables and edge
// conditions are shared. The facet record still names the source object, so the copy starts with a
// full evaluation.
DeformationSfe1::DeformationSfe1(const DeformationSfe1& a)
  : Deformation(a), tabDphiH(a.tabDphiH), tabPhiH(a.tabPhiH),
    epaisseur(a.epaisseur != nullptr ? new Epai(*a.epaisseur) : nullptr), tabTypeCL(a.tabTypeCL), vplan(a.vplan),
    numInteg_ep(a.numInteg_ep), numInteg_surf(a.numInteg_surf), numInteg_ep_prec(a.numInteg_ep_prec),
    numInteg_surf_prec(a.numInteg_surf_prec), metSfe(a.metSfe)
{
}

DeformationSfe1::~DeformationSfe1()
{
  // a later object at the same address must not take this one's facet for its own
  Facette& f = Derniere_facette();
  // The record is cleared only when it names this object, so a facet evaluated by another one
  // stays usable.
  if (f.def == this) f = Facette();
  delete epaisseur;
}

// Only the base part is taken from a. The thickness tables, the stored thickness, the edge
// conditions and the current point remain those of this object.
DeformationSfe1& DeformationSfe1::operator=(const Deformation& a)
{
  if (this == &a) return *this;
  Deformation::operator=(a);
  // The base assignment may have changed metrique, so the typed pointer is derived again;
  // otherwise metSfe would still refer to the former metric.
  metSfe = Metrique_sfe(metrique, "operator=");
  numInteg = numInteg_surf;   // the base's point stays the current surface point
  return *this;
}

DeformationSfe1* DeformationSfe1::Nevez_deformation(Tableau<Noeud*>& tab) const
{
  // The smart pointer frees the copy if binding the nodes throws; release then hands ownership to
  // the caller.
  std::unique_ptr<DeformationSfe1> nouveau(new DeformationSfe1(*this));
  nouveau->PointeurTableauNoeud(tab);
  return nouveau.release();
}

Deformation::SaveDefResul* DeformationSfe1::New_et_Initialise() const
{
  // The caller receives a newly allocated object, as this one keeps no pointer to it.
  return new SaveDefResulSfe1(*metrique);
}

void DeformationSfe1::Affiche() const
{
  std::cout << "\n -- deformation SFE : --- " << "\n nb noeud concerne = "
            << (tabnoeud != nullptr ? tabnoeud->Taille() : 0) << " numInteg_surf= " << numInteg_surf
            << " numInteg_ep= " << numInteg_ep;
  if (tabnoeud != nullptr)
  {
    std::cout << "\n -- information concernant les noeuds: \n";
    for (int i = 1; i <= tabnoeud->Taille(); i++) (*tabnoeud)(i)->Affiche(0);
  }
  if (metrique != nullptr)
  {
    std::cout << "\n -- information concernant la metrique actuelle au pti --";
    metrique->Affiche();
  }
  std::cout << std::flush;
}

// ---------------------------------------------------------------- data of the element

void DeformationSfe1::RenseigneCondLim(const Tableau<EnuTypeCL>& tabTCL, const Tableau<Coordonnee3>& vpl)
{
  // One entry per edge of the triangle. Only the addresses are kept, so both tables must outlive
  // this object and the copies made from it.
  KV_VERIF(tabTCL.Taille() == 3 && vpl.Taille() == 3,
           "\n erreur, il faut une condition et une direction par arete du triangle: " << tabTCL.Taille()
               << " types et " << vpl.Taille() << " directions \n DeformationSfe1::RenseigneCondLim(..\n");
  tabTypeCL = &tabTCL;
  vplan = &vpl;
}

void DeformationSfe1::Change_epaisseur(const Epai& epais)
{
  KV_VERIF(epaisseur != nullptr, "\n erreur, l'epaisseur est un ddl aux noeuds, la deformation n'en stocke pas "
                                     << "\n DeformationSfe1::Change_epaisseur(..\n");
  *epaisseur = epais;
}

// ---------------------------------------------------------------- walk over the points

int DeformationSfe1::Nb_pt_int_epai() const { return tabPhiH->Taille(); }
int DeformationSfe1::Nb_pt_int_surf() const { return tabPhi->Taille(); }

void DeformationSfe1::ChangeNumInteg(int ni)
{
  const int nbEp = tabPhiH->Taille();
  const int nb = tabPhi->Taille() * nbEp;
  KV_VERIF(ni >= 1 && ni <= nb, "\n erreur, point d'integration " << ni << " hors de 1.." << nb
                                                                   << "\n DeformationSfe1::ChangeNumInteg(..\n");
  // With 3 thickness points, ni = 6 gives s = 5 / 3 + 1 = 2 and thickness point 6 - 3 = 3; ni = 7
  // gives s = 3 and thickness point 7 - 6 = 1.
  const int s = (ni - 1) / nbEp + 1;
  ChangeNumIntegSfe1(s, ni - (s - 1) * nbEp);
}

void DeformationSfe1::ChangeNumIntegSfe1(int numSurf, int numEp)
{
  // The check comes before any change, so a refused pair is not recorded as the current or
  // previous point.
  KV_VERIF(numSurf >= 1 && numSurf <= tabPhi->Taille() && numEp >= 1 && numEp <= tabPhiH->Taille(),
           "\n erreur, point d'integration (" << numSurf << "," << numEp << ") hors de (1.." << tabPhi->Taille()
                                              << ",1.." << tabPhiH->Taille()
                                              << ")\n DeformationSfe1::ChangeNumIntegSfe1(..\n");
  numInteg_surf_prec = numInteg_surf;
  numInteg_ep_prec = numInteg_ep;
  numInteg_prec = numInteg;
  numInteg_surf = numSurf;
  numInteg_ep = numEp;
  // The base's number follows the surface point, not the global number, because the base's shape
  // tables have one entry per surface point.
  numInteg = numSurf;
}

void DeformationSfe1::PremierPtInteg()
{
  numInteg_surf_prec = numInteg_surf;
  numInteg_ep_prec = numInteg_ep;
  numInteg_prec = numInteg;
  numInteg_surf = numInteg_ep = numInteg = 1;
}

// True while a surface point remains. It also records the current point as the previous one, so
// Retour_pti_precedant called right after it changes nothing.
bool DeformationSfe1::DernierPtInteg()
{
  numInteg_surf_prec = numInteg_surf;
  numInteg_ep_prec = numInteg_ep;
  numInteg_prec = numInteg;
  return numInteg_surf <= tabPhi->Taille();
}

void DeformationSfe1::NevezPtInteg()
{
  numInteg_surf_prec = numInteg_surf;
  numInteg_ep_prec = numInteg_ep;
  numInteg_prec = numInteg;
  // With 2 thickness points the walk goes (1,1), (1,2), (2,1). After the last point the surface
  // number is one past the table: DernierPtInteg then returns false and Verif_point refuses the
  // point.
  if (numInteg_ep < tabPhiH->Taille())
    numInteg_ep++;
  else
  {
    numInteg_surf++;
    numInteg++;
    numInteg_ep = 1;
  }
}

// One step is remembered, so a second call in a row stays at the same point.
void DeformationSfe1::Retour_pti_precedant()
{
  numInteg_surf = numInteg_surf_prec;
  numInteg_ep = numInteg_ep_prec;
  numInteg = numInteg_prec;
}

void DeformationSfe1::Verif_point(const char* operation) const
{
  // Catches both ends: the zeros left by the constructor and the position past the last point at
  // the end of a walk.
  KV_VERIF(numInteg_surf >= 1 && numInteg_surf <= tabPhi->Taille() && numInteg_ep >= 1
               && numInteg_ep <= tabPhiH->Taille(),
           "\n erreur, aucun point d'integration valide n'est selectionne (" << numInteg_surf << "," << numInteg_ep
                                                                            << ")\n DeformationSfe1::" << operation
                                                                            << "(..\n");
}

void DeformationSfe1::Verif_condlim(const char* operation) const
{
  // Asked for only where the conditions are passed on; the short evaluation does not take them.
  KV_VERIF(tabTypeCL != nullptr && vplan != nullptr,
           "\n erreur, les conditions limites des aretes n'ont pas ete renseignees (RenseigneCondLim)"
               << "\n DeformationSfe1::" << operation << "(..\n");
}

// ---------------------------------------------------------------- facet held by the metric

DeformationSfe1::Facette& DeformationSfe1::Derniere_facette()
{
  // One record serves all objects, since several of them may use the same metric. An evaluation by
  // another object replaces it, and the first one then goes back to a full evaluation.
  static Facette f;
  return f;
}

bool DeformationSfe1::Evaluation_simple(bool premier_calcul, GenreFacette genre) const
{
  // The first thickness point is always evaluated in full. The record does not follow the node
  // positions, so once the nodes have moved, thickness point 1 must be evaluated before the
  // others.
  if (premier_calcul || numInteg_ep == 1) return false;
  const Facette& f = Derniere_facette();
  // All four must match. The kind counts too, because a facet prepared for one driver need not
  // hold what another driver reads. With 3 thickness points and premier_calcul false, a walk makes
  // one full evaluation and two short ones per surface point.
  return f.def == this && f.met == metrique && f.surf == numInteg_surf && f.genre == genre;
}

void DeformationSfe1::Facette_calculee(GenreFacette genre) const
{
  Facette& f = Derniere_facette();
  f.def = this;
  f.met = metrique;
  f.surf = numInteg_surf;
  f.genre = genre;
}

// Called before requests that go to the metric outside the three drivers. If the record names
// another object, metric or surface point, it may no longer describe what the metric holds, so it
// is dropped. After a full evaluation at surface point 1, a position asked for at surface point 2
// makes the next evaluation at point 1 full again.
void DeformationSfe1::Facette_touchee() const
{
  Facette& f = Derniere_facette();
  if (f.def != this || f.met != metrique || f.surf != numInteg_surf) f = Facette();
}

// ---------------------------------------------------------------- metric at the current point

const Met_abstraite::Expli& DeformationSfe1::Cal_explicit_t(bool premier_calcul)
{
  Verif_point("Cal_explicit_t");
  const Mat_pleine& dphi = (*tabDphi)(numInteg_surf);
  const Vecteur& phi = (*tabPhi)(numInteg_surf);
  const Mat_pleine& dphiH = (*tabDphiH)(numInteg_ep);
  const Vecteur& phiH = (*tabPhiH)(numInteg_ep);
  // The short form receives the same point data without the edge conditions, and relies on the
  // facet left in the metric by the last full evaluation.
  if (Evaluation_simple(premier_calcul, FACETTE_EXPLI_T))
    return metSfe->CalSfe1_explicit_simple_t(*tabnoeud, false, dphi, nbNoeud, phi, premier_calcul, dphiH, phiH,
                                             epaisseur);
  Verif_condlim("Cal_explicit_t");
  const Met_abstraite::Expli& ex = metSfe->CalSfe1_explicit_t(*tabnoeud, false, dphi, nbNoeud, phi, premier_calcul,
                                                              dphiH, phiH, epaisseur, *tabTypeCL, *vplan);
  // Recorded only after the metric has returned, so an interrupted evaluation is not taken for a
  // usable facet.
  Facette_calculee(FACETTE_EXPLI_T);
  return ex;
}

const Met_abstraite::Expli_t_tdt& DeformationSfe1::Cal_explicit_tdt(bool premier_calcul)
{
  Verif_point("Cal_explicit_tdt");
  const Mat_pleine& dphi = (*tabDphi)(numInteg_surf);
  const Vecteur& phi = (*tabPhi)(numInteg_surf);
  const Mat_pleine& dphiH = (*tabDphiH)(numInteg_ep);
  const Vecteur& phiH = (*tabPhiH)(numInteg_ep);
  // A facet evaluated for the state at t does not qualify here: its kind is FACETTE_EXPLI_T, and a
  // full evaluation follows.
  if (Evaluation_simple(premier_calcul, FACETTE_EXPLI_TDT))
    return metSfe->CalSfe1_explicit_simple_tdt(*tabnoeud, false, dphi, nbNoeud, phi, premier_calcul, dphiH, phiH,
                                               epaisseur);
  Verif_condlim("Cal_explicit_tdt");
  const Met_abstraite::Expli_t_tdt& ex = metSfe->CalSfe1_explicit_tdt(
      *tabnoeud, false, dphi, nbNoeud, phi, premier_calcul, dphiH, phiH, epaisseur, *tabTypeCL, *vplan);
  Facette_calculee(FACETTE_EXPLI_TDT);
  return ex;
}

const Met_abstraite::Impli& DeformationSfe1::Cal_implicit(bool premier_calcul)
{
  Verif_point("Cal_implicit");
  const Mat_pleine& dphi = (*tabDphi)(numInteg_surf);
  const Vecteur& phi = (*tabPhi)(numInteg_surf);
  const Mat_pleine& dphiH = (*tabDphiH)(numInteg_ep);
  const Vecteur& phiH = (*tabPhiH)(numInteg_ep);
  if (Evaluation_simple(premier_calcul, FACETTE_IMPLI))
    return metSfe->CalSfe1_implicit_simple(*tabnoeud, false, dphi, nbNoeud, phi, premier_calcul, dphiH, phiH,
                                           epaisseur);
  // Reached at thickness point 1, on the first calculation, or when the record does not match, so
  // the conditions are needed even if a walk starts in the middle of the thickness.
  Verif_condlim("Cal_implicit");
  const Met_abstraite::Impli& ex = metSfe->CalSfe1_implicit(*tabnoeud, false, dphi, nbNoeud, phi, premier_calcul,
                                                            dphiH, phiH, epaisseur, *tabTypeCL, *vplan);
  Facette_calculee(FACETTE_IMPLI);
  return ex;
}

// ---------------------------------------------------------------- strain at the current point

const Met_abstraite::Expli& DeformationSfe1::Cal_explicit_t(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  // The saved data are checked before the metric is touched, so a failure here leaves the facet
  // record as it was.
  Verif_saveDefResul("Cal_explicit");
  const Met_abstraite::Expli& ex = Cal_explicit_t(premier_calcul);
  Suite_explicit_t(ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB, premier_calcul);
  return ex;
}

const Met_abstraite::Expli_t_tdt& DeformationSfe1::Cal_explicit_tdt(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_explicit_tdt");
  // The metric at the current point comes first because the strain step reads the record it
  // returns; the short evaluation therefore also serves the strain.
  const Met_abstraite::Expli_t_tdt& ex = Cal_explicit_tdt(premier_calcul);
  Suite_explicit_tdt(ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB, premier_calcul);
  return ex;
}

const Met_abstraite::Impli& DeformationSfe1::Cal_implicit(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_implicit");
  const Met_abstraite::Impli& ex = Cal_implicit(premier_calcul);
  // The operation name is passed along with the implicit record, as this step is told which driver
  // called it.
  Suite_implicit("Cal_implicit", true, ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB,
                 premier_calcul);
  return ex;
}

// ---------------------------------------------------------------- points and frames

Met_abstraite::InfoImp DeformationSfe1::RemontImp()
{
  Verif_point("RemontImp");
  // There is no short form for these records, so the edge conditions are required at every
  // thickness point.
  Verif_condlim("RemontImp");
  Facette_touchee();
  return metSfe->CalSfe1_InfoImp(*tabnoeud, (*tabDphi)(numInteg_surf), nbNoeud, (*tabPhi)(numInteg_surf),
                                 (*tabDphiH)(numInteg_ep), (*tabPhiH)(numInteg_ep), epaisseur, *tabTypeCL, *vplan);
}

Met_abstraite::InfoImp DeformationSfe1::RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoImp ex = RemontImp();
  // The matrices need the natural and dual vectors of both states, so the record is obtained first
  // and then returned unchanged.
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_t DeformationSfe1::RemontExp_t()
{
  Verif_point("RemontExp_t");
  Verif_condlim("RemontExp_t");
  Facette_touchee();
  return metSfe->CalSfe1_InfoExp_t(*tabnoeud, (*tabDphi)(numInteg_surf), nbNoeud, (*tabPhi)(numInteg_surf),
                                   (*tabDphiH)(numInteg_ep), (*tabPhiH)(numInteg_ep), epaisseur, *tabTypeCL,
                                   *vplan);
}

Met_abstraite::InfoExp_t DeformationSfe1::RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_t ex = RemontExp_t();
  // Here the final state is t: the second matrix is built from giB_t and giH_t.
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giH_0, *ex.giH_t, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_tdt DeformationSfe1::RemontExp_tdt()
{
  Verif_point("RemontExp_tdt");
  Verif_condlim("RemontExp_tdt");
  Facette_touchee();
  return metSfe->CalSfe1_InfoExp_tdt(*tabnoeud, (*tabDphi)(numInteg_surf), nbNoeud, (*tabPhi)(numInteg_surf),
                                     (*tabDphiH)(numInteg_ep), (*tabPhiH)(numInteg_ep), epaisseur, *tabTypeCL,
                                     *vplan);
}

Met_abstraite::InfoExp_tdt DeformationSfe1::RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_tdt ex = RemontExp_tdt();
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::Info0_t_tdt DeformationSfe1::Remont0_t_tdt()
{
  Verif_point("Remont0_t_tdt");
  Verif_condlim("Remont0_t_tdt");
  Facette_touchee();
  return metSfe->CalSfe1_Info0_t_tdt(*tabnoeud, (*tabDphi)(numInteg_surf), nbNoeud, (*tabPhi)(numInteg_surf),
                                     (*tabDphiH)(numInteg_ep), (*tabPhiH)(numInteg_ep), epaisseur, *tabTypeCL,
                                     *vplan);
}

Met_abstraite::Info0_t_tdt DeformationSfe1::Remont0_t_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                                                          Mat_pleine& Aa_tdt)
{
  const Met_abstraite::Info0_t_tdt ex = Remont0_t_tdt();
  // The three-state form also gives the matrix at t, between the initial and the t+dt ones.
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, *ex.giH_0, *ex.giH_t, *ex.giH_tdt, Aa0, Aa_t, Aa_tdt);
  return ex;
}

// ---------------------------------------------------------------- change of base

namespace {

using vect3_brut::Scal;
using vect3_brut::Unitaire;
using vect3_brut::Vect;

}  // namespace

void DeformationSfe1::Verif_matrice(const Mat_pleine& A, const char* operation)
{
  // Only square matrices of size 2 or 3 fit: 2 for the tangent plane alone, 3 when the normal is
  // included. Passage_local takes its size from the matrix and does not resize it.
  KV_VERIF((A.Nb_ligne() == 2 || A.Nb_ligne() == 3) && A.Nb_colonne() == A.Nb_ligne(),
           "\nErreur : les matrices de passage ne sont pas correctement dimensionnees (" << A.Nb_ligne() << " x "
                                                                                          << A.Nb_colonne()
                                                                                          << ") !\n"
                                                                                          << operation << " \n");
}

void DeformationSfe1::Passage_local(const BaseB& giB, const BaseH& giH, Mat_pleine& Aa, double seuil)
{
  const int n = Aa.Nb_ligne();
  double g1[3], g2[3], N[3];
  for (int i = 0; i < 3; i++)
  {
    g1[i] = giB(1)(i + 1);
    g2[i] = giB(2)(i + 1);
  }
  // The unit normal comes from the natural vectors; the dual ones are used only for the rows of
  // the matrix.
  Vect(g1, g2, N);
  Unitaire(N);
  double Ip[3][3];
  const double V[3] = {0., -N[2], N[1]};  // x axis crossed with N
  // N has unit length, so this norm is the sine of its angle with the x axis. With seuil = 0.01,
  // the second construction is used for a normal within about 0.57 degrees of that axis.
  if (std::sqrt(Scal(V, V)) >= seuil)
  {
    // For N = (0,0,1), V = (0,-1,0), which gives the axes (0,-1,0) and (-1,0,0). Both are opposite
    // to those of DeformationPP::Passage_plan for the same normal, so matrices from the two
    // classes cannot be mixed.
    for (int i = 0; i < 3; i++) Ip[1][i] = V[i];
    Unitaire(Ip[1]);
    Vect(Ip[1], N, Ip[0]);
  }
  else
  {
    // N is nearly along x here, so its product with y cannot vanish. N = (1,0,0) gives the first
    // axis (0,0,-1) and the second (0,1,0).
    Ip[0][0] = N[2];  // y axis crossed with N
    Ip[0][1] = 0.;
    Ip[0][2] = -N[0];
    Unitaire(Ip[0]);
    Vect(N, Ip[0], Ip[1]);
  }
  for (int i = 0; i < 3; i++) Ip[2][i] = N[i];
  // Three dual vectors in a 2 x 2 matrix keep their first two rows and two components; in a 3 x 3
  // matrix all three are used.
  const int nH = giH.NbVecteur();
  // rows of the dual vectors the matrix can hold; a two-vector base in a 3 x 3 matrix
  // takes the normal as its third row
  const int nj = (nH < n) ? nH : n;
  for (int j = 1; j <= nj; j++)
  {
    const double h[3] = {giH(j)(1), giH(j)(2), giH(j)(3)};
    // Row j holds the components of dual vector j on the local axes.
    for (int i = 1; i <= n; i++) Aa(j, i) = Scal(h, Ip[i - 1]);
  }
  // Reached with two dual vectors and a 3 x 3 matrix. N is perpendicular to the first two axes, so
  // the row is (0, 0, 1) up to rounding.
  if (nj < n)
    for (int i = 1; i <= n; i++) Aa(3, i) = Scal(N, Ip[i - 1]);
}

void DeformationSfe1::BasePassage(bool, const BaseB& giB_0, const BaseB& giB_fin, const BaseH& giH_0,
                                  const BaseH& giH_fin, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  // Both matrices are checked before either is written.
  Verif_matrice(Aa0, "DeformationSfe1::BasePassage(");
  Verif_matrice(Aafin, "DeformationSfe1::BasePassage(");
  Passage_local(giB_0, giH_0, Aa0, 0.01);
  Passage_local(giB_fin, giH_fin, Aafin, 0.01);
}

void DeformationSfe1::BasePassage(bool, const BaseB& giB_0, const BaseB& giB_t, const BaseB& giB_tdt,
                                  const BaseH& giH_0, const BaseH& giH_t, const BaseH& giH_tdt, Mat_pleine& Aa0,
                                  Mat_pleine& Aa_t, Mat_pleine& Aa_tdt)
{
  Verif_matrice(Aa0, "DeformationSfe1::BasePassage(");
  Verif_matrice(Aa_t, "DeformationSfe1::BasePassage(");
  Verif_matrice(Aa_tdt, "DeformationSfe1::BasePassage(");
  // The threshold is ConstMath::petit here and 0.01 in the two-state form, so for a normal close
  // to the x axis the two forms can choose different axes.
  Passage_local(giB_0, giH_0, Aa0, ConstMath::petit);
  Passage_local(giB_t, giH_t, Aa_t, ConstMath::petit);
  Passage_local(giB_tdt, giH_tdt, Aa_tdt, ConstMath::petit);
}

// ---------------------------------------------------------------- positions and facet

const Coordonnee& DeformationSfe1::Position_0()
{
  Verif_point("Position_0");
  // The position is computed through the metric that holds the facet, so the record is checked
  // first. The edge conditions are neither passed nor required.
  Facette_touchee();
  return metSfe->PointSfe1M_0(*tabnoeud, (*tabPhi)(numInteg_surf), (*tabDphi)(numInteg_surf), epaisseur,
                              (*tabPhiH)(numInteg_ep));
}

const Coordonnee& DeformationSfe1::Position_t()
{
  Verif_point("Position_t");
  Facette_touchee();
  // The thickness values of the current point are passed with the surface ones, so the result
  // depends on numInteg_ep and not only on the place on the surface.
  return metSfe->PointSfe1M_t(*tabnoeud, (*tabPhi)(numInteg_surf), (*tabDphi)(numInteg_surf), epaisseur,
                              (*tabPhiH)(numInteg_ep));
}

const Coordonnee& DeformationSfe1::Position_tdt()
{
  Verif_point("Position_tdt");
  Facette_touchee();
  return metSfe->PointSfe1M_tdt(*tabnoeud, (*tabPhi)(numInteg_surf), (*tabDphi)(numInteg_surf), epaisseur,
                                (*tabPhiH)(numInteg_ep));
}

// No point or node is passed, so nothing is evaluated for the current point: evaluate it before
// reading the curvatures.
const Met_Sfe1::Courbure_t_tdt& DeformationSfe1::RecupCourbure0_t_tdt() const { return metSfe->RecupCourbure(); }

int DeformationSfe1::Test_courbure_anormale(Enum_dure temps, double seuil)
{
  Verif_point("Test_courbure_anormale");
  Facette_touchee();
  // No thickness data are passed: the test concerns the surface point, and its result is returned
  // as the metric gives it.
  return metSfe->Test_courbure_anormale(temps, seuil, *tabnoeud, (*tabDphi)(numInteg_surf), nbNoeud,
                                        (*tabPhi)(numInteg_surf));
}
