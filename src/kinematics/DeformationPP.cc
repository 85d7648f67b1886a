/*
 * Walks the points of beams and plates, thickness points inside surface points, and computes the
 * metric and the Almansi strain there. A selection writes four pointers into tables shared by all
 * objects, and the drivers pass those tables to the metric, so a point must be selected before a
 * driver or a base record is asked for. A full driver checks the saved data, evaluates the metric,
 * computes the strain, then updates saved data and equivalent strains. Thickness coordinates must
 * be given before the first selection, and PremierPtInteg must open a walk.
 */
#include "kinematics/DeformationPP.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Met_PiPoCo.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHH.h"

// The thickness point and both totals belong to the class, not to an object. Walks of two objects
// cannot be interleaved, since the second PremierPtInteg replaces the values the first walk is
// using.
int DeformationPP::numInteg_ep = 0;
int DeformationPP::nbtotalep = 0;
int DeformationPP::nbtotalaxpl = 0;

// A static inside the function is built at the first call, whatever the initialisation order of
// the other files. Both entries start null, which Verif_selection reads as no point selected.
Tableau<const Mat_pleine*>& DeformationPP::taDphi()
{
  static Tableau<const Mat_pleine*> t(2, nullptr);
  return t;
}

Tableau<const Vecteur*>& DeformationPP::taPhi()
{
  static Tableau<const Vecteur*> t(2, nullptr);
  return t;
}

namespace {

Met_PiPoCo* Metrique_PiPoCo(Met_abstraite& met)
{
  Met_PiPoCo* m = dynamic_cast<Met_PiPoCo*>(&met);
  if (m == nullptr)
  {
    std::cout << "\n erreur, la metrique associee doit etre de type Met_PiPoCo "
              << "\n DeformationPP::DeformationPP(..\n";
    Sortie(1);
  }
  return m;
}

}  // namespace

DeformationPP::DeformationPP(Met_abstraite& met, Tableau<Noeud*>& tabn, const Tableau<Mat_pleine>& tDphiH,
                             const Tableau<Vecteur>& tPhiH, const Tableau<Mat_pleine>& tDphi,
                             const Tableau<Vecteur>& tPhi)
  : Deformation(met, tabn, tDphi, tPhi, DEFORMATION_STANDART), tabDphiH(&tDphiH), tabPhiH(&tPhiH),
    metPiPoCo(Metrique_PiPoCo(met))
{
  // The base is built with the standard type and this replaces it, so that Cal_deformation takes
  // the Almansi branch. Point 0 lies outside the tables, which start at 1, until a point is
  // selected.
  type_deformation = DEFORMATION_POUTRE_PLAQUE_STANDART;
  numInteg = 0;
  numInteg_ep = 0;
}

// The base part is rebuilt from a's references, so the point numbers and the saved data, which
// that constructor does not receive, are set in the body. tabZ is duplicated: the selector tables
// go on pointing into a until the copy selects a point itself.
DeformationPP::DeformationPP(const DeformationPP& a)
  : Deformation(*a.metrique, *a.tabnoeud, *a.tabDphi, *a.tabPhi, a.type_deformation),
    tabDphiH(a.tabDphiH), tabPhiH(a.tabPhiH), tabZ(a.tabZ), metPiPoCo(a.metPiPoCo)
{
  numInteg = a.numInteg;
  numInteg_prec = a.numInteg_prec;
  saveDefResul = a.saveDefResul;
}

// taPhi(2) is the selector that points into memory owned by the object, so comparing it with the
// addresses in tabZ tells whether this object made the last selection. If so, all four pointers
// are cleared, and the next driver stops in Verif_selection instead of reading freed vectors.
DeformationPP::~DeformationPP()
{
  Tableau<const Vecteur*>& tP = taPhi();
  for (int k = 1; k <= tabZ.Taille(); k++)
    if (tP(2) == &tabZ(k))
    {
      Tableau<const Mat_pleine*>& tD = taDphi();
      tD(1) = tD(2) = nullptr;
      tP(1) = tP(2) = nullptr;
      break;
    }
}

Deformation& DeformationPP::operator=(const Deformation&)
{
  std::cout << "\n erreur , l operateur d affectation a utiliser  doit etre celui explicite "
            << " de la classe DeformationPP \n"
            << " Deformation& DeformationPP::operator= (const Deformation& def) \n";
  Sortie(1);
  return *this;
}

DeformationPP& DeformationPP::operator=(const DeformationPP& a)
{
  if (this == &a) return *this;
  tabDphiH = a.tabDphiH;
  tabPhiH = a.tabPhiH;
  tabZ = a.tabZ;
  metPiPoCo = a.metPiPoCo;
  metrique = a.metrique;
  tabnoeud = a.tabnoeud;
  tabDphi = a.tabDphi;
  tabPhi = a.tabPhi;
  nbNoeud = a.nbNoeud;
  numInteg = a.numInteg;
  numInteg_prec = a.numInteg_prec;
  type_deformation = a.type_deformation;
  saveDefResul = a.saveDefResul;
  return *this;
}

DeformationPP* DeformationPP::Nevez_deformation(Tableau<Noeud*>& tab) const
{
  DeformationPP* d = new DeformationPP(*this);
  d->PointeurTableauNoeud(tab);
  return d;
}

void DeformationPP::Coordonnees_epaisseur(const Tableau<double>& z)
{
  if (z.Taille() != tabPhiH->Taille())
  {
    std::cout << "\n erreur, " << z.Taille() << " coordonnees d'epaisseur pour "
              << tabPhiH->Taille() << " points d'integration dans l'epaisseur "
              << "\n DeformationPP::Coordonnees_epaisseur(..\n";
    Sortie(1);
  }
  tabZ.Change_taille(z.Taille());
  // Each thickness vector has a single component: z = (-0.5, 0.5) gives tabZ(1) = (-0.5) and
  // tabZ(2) = (0.5).
  for (int k = 1; k <= z.Taille(); k++) tabZ(k) = Vecteur(1, z(k));
}

// ---------------------------------------------------------------------------- walk

void DeformationPP::AppliquePtInteg()
{
  if (tabZ.Taille() == 0)
  {
    std::cout << "\n pour l'instant la méthode n'est pas disponible cf le listing"
              << " void DeformationPP::AppliquePtInteg()";
    Sortie(1);
  }
  // Addresses are stored, not values, so the tables must stay in place while the point is in use.
  // Entry 1 follows the surface point and entry 2 the thickness point.
  Tableau<const Mat_pleine*>& tD = taDphi();
  Tableau<const Vecteur*>& tP = taPhi();
  tD(1) = &(*tabDphi)(numInteg);
  tP(1) = &(*tabPhi)(numInteg);
  tD(2) = &(*tabDphiH)(numInteg_ep);
  tP(2) = &tabZ(numInteg_ep);
}

void DeformationPP::ChangeNumInteg(int ni)
{
  // With 3 thickness points, ni = 5 gives surface point 4 / 3 + 1 = 2 and thickness point 4 % 3 +
  // 1 = 2; ni = 3 gives (1, 3).
  const int nbH = tabPhiH->Taille();
  ChangeNumIntegSH((ni - 1) / nbH + 1, (ni - 1) % nbH + 1);
}

void DeformationPP::ChangeNumIntegSH(int numSurf, int numEp)
{
  // Both numbers are set before AppliquePtInteg because it reads them. That call is virtual, so a
  // derived class adds its own data to the selection.
  numInteg_ep = numEp;
  numInteg = numSurf;
  AppliquePtInteg();
}

void DeformationPP::PremierPtInteg()
{
  // The totals are set here and not by ChangeNumInteg, so DernierPtInteg and NevezPtInteg rely on
  // this call having opened the walk.
  nbtotalaxpl = tabPhi->Taille();
  nbtotalep = tabPhiH->Taille();
  numInteg = 1;
  numInteg_ep = 1;
  AppliquePtInteg();
}

// True while a point remains: with 4 surface points it turns false when numInteg reaches 5.
bool DeformationPP::DernierPtInteg()
{
  return numInteg <= nbtotalaxpl;
}

void DeformationPP::NevezPtInteg()
{
  if (numInteg_ep < nbtotalep)
    numInteg_ep++;
  else
  {
    numInteg++;
    numInteg_ep = 1;
  }
  // After the last point numInteg is one past the table, so nothing is selected and the selectors
  // keep the last point. With 2 surface and 3 thickness points the walk goes from (2,3) to (3,1)
  // and stops there.
  if (numInteg <= nbtotalaxpl) AppliquePtInteg();
}

void DeformationPP::Verif_selection(const char* operation) const
{
  const Tableau<const Mat_pleine*>& tD = taDphi();
  const Tableau<const Vecteur*>& tP = taPhi();
  if (tD(1) == nullptr || tD(2) == nullptr || tP(1) == nullptr || tP(2) == nullptr)
  {
    std::cout << "\n erreur, aucun point d'integration n'est selectionne "
              << "\n DeformationPP::" << operation << "(..\n";
    Sortie(1);
  }
}

// ---------------------------------------------------------------------------- drivers

const Met_abstraite::Expli& DeformationPP::Cal_explicit_t(bool premier_calcul)
{
  Verif_selection("Cal_explicit_t");
  return metPiPoCo->Cal_explicit_t(*tabnoeud, false, taDphi(), nbNoeud, taPhi(), premier_calcul);
}

const Met_abstraite::Expli_t_tdt& DeformationPP::Cal_explicit_tdt(bool premier_calcul)
{
  Verif_selection("Cal_explicit_tdt");
  return metPiPoCo->Cal_explicit_tdt(*tabnoeud, false, taDphi(), nbNoeud, taPhi(), premier_calcul);
}

const Met_abstraite::Expli& DeformationPP::Cal_explicit_t(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_explicit_t");
  const Met_abstraite::Expli& ex = Cal_explicit_t(premier_calcul);
  // Almansi is computed whatever type_deformation says; only Cal_deformation looks at that type.
  Cal_explicit_Almansi(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
  // The initial quantities are taken from the metric just evaluated, so this must follow the
  // metric call, and it is done on the first calculation only.
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_t, def_equi);
  LibereTenseur();
  return ex;
}

const Met_abstraite::Expli_t_tdt& DeformationPP::Cal_explicit_tdt(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_explicit_tdt");
  const Met_abstraite::Expli_t_tdt& ex = Cal_explicit_tdt(premier_calcul);
  Cal_explicit_Almansi_tdt(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  // DepsBB must already hold the rate from the strain step above, since it is stored with the
  // quantities at t+dt.
  saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_tdt, def_equi);
  LibereTenseur();
  return ex;
}

const Met_abstraite::Impli& DeformationPP::Cal_implicit(bool premier_calcul, bool)
{
  Verif_selection("Cal_implicit");
  return metPiPoCo->Cal_implicit(*tabnoeud, false, taDphi(), nbNoeud, taPhi(), premier_calcul);
}

// Unlike the explicit driver at t, this one works on the metric at t+dt: the equivalent strains
// use gijHH_tdt and the saved data receive the t+dt state at every call.
const Met_abstraite::Impli& DeformationPP::Cal_implicit(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_implicit");
  const Met_abstraite::Impli& ex = Cal_implicit(premier_calcul, true);
  Cal_implicit_Almansi(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_tdt, def_equi);
  LibereTenseur();
  return ex;
}

// Linear buckling uses the same implicit metric and Almansi variations as Cal_implicit.
const Met_abstraite::Impli& DeformationPP::Cal_flambe_lin(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_flambe_lin");
  const Met_abstraite::Impli& ex = Cal_implicit(premier_calcul, true);
  Cal_implicit_Almansi(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_tdt, def_equi);
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  LibereTenseur();
  return ex;
}

void DeformationPP::Cal_deformation(Enum_dure temps, TenseurBB& epsBB)
{
  if (type_deformation == DEFORMATION_POUTRE_PLAQUE_STANDART)
    Cal_Almansi_auTemps(temps, epsBB);
  else
    Deformation::Cal_deformation(temps, epsBB);
}

// ---------------------------------------------------------------------------- base records

Met_abstraite::InfoImp DeformationPP::RemontImp()
{
  Verif_selection("RemontImp");
  return metPiPoCo->Cal_InfoImp(*tabnoeud, taDphi(), taPhi(), nbNoeud);
}

Met_abstraite::InfoExp_t DeformationPP::RemontExp_t()
{
  Verif_selection("RemontExp_t");
  return metPiPoCo->Cal_InfoExp_t(*tabnoeud, taDphi(), taPhi(), nbNoeud);
}

Met_abstraite::InfoExp_tdt DeformationPP::RemontExp_tdt()
{
  Verif_selection("RemontExp_tdt");
  return metPiPoCo->Cal_InfoExp_tdt(*tabnoeud, taDphi(), taPhi(), nbNoeud);
}

Met_abstraite::InfoImp DeformationPP::RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoImp ex = RemontImp();
  // BasePassage builds a tangent plane from two base vectors, so a beam, which has one, goes to
  // the base object's form.
  if (ex.giB_0->NbVecteur() == 1)
    Deformation::BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  else
    BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_t DeformationPP::RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_t ex = RemontExp_t();
  // a beam has one vector: the base object's form serves it
  if (ex.giB_0->NbVecteur() == 1)
    Deformation::BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giH_0, *ex.giH_t, Aa0, Aafin);
  else
    BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giH_0, *ex.giH_t, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_tdt DeformationPP::RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_tdt ex = RemontExp_tdt();
  if (ex.giB_0->NbVecteur() == 1)
    Deformation::BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  else
    BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

// ---------------------------------------------------------------------------- change of base

void DeformationPP::Passage_plan(const BaseB& giB, const BaseH& giH, Mat_pleine& A)
{
  // The normal N is the cross product of the two natural vectors, so only their plane and
  // orientation matter here, not their lengths or the angle between them.
  const CoordonneeB& g1 = giB(1);
  const CoordonneeB& g2 = giB(2);
  double N[3] = {g1(2) * g2(3) - g1(3) * g2(2), g1(3) * g2(1) - g1(1) * g2(3),
                 g1(1) * g2(2) - g1(2) * g2(1)};
  const double nN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
  if (nN <= ConstMath::trespetit)
  {
    Coordonnee zero(3);
    zero.Normer();  // stops with the message of a zero norm
  }
  for (double& c : N) c /= nN;
  double t1[3], t2[3];
  // V = N x e1
  const double V[3] = {0., N[2], -N[1]};
  // N is now a unit vector, so nV is the sine of its angle with e1. Near zero, dividing by it
  // would give a meaningless direction, hence the second construction.
  const double nV = std::sqrt(V[1] * V[1] + V[2] * V[2]);
  if (nV >= ConstMath::petit)
  {
    // For N = (0,0,1), V = (0,1,0), so t2 = (0,1,0) and t1 = (1,0,0): t1 is the direction of e1
    // laid in the tangent plane.
    for (int i = 0; i < 3; i++) t2[i] = V[i] / nV;
    // t1 = t2 x N
    t1[0] = t2[1] * N[2] - t2[2] * N[1];
    t1[1] = t2[2] * N[0] - t2[0] * N[2];
    t1[2] = t2[0] * N[1] - t2[1] * N[0];
  }
  else
  {
    // N along e1: t1 = e2 x N normalised
    const double W[3] = {N[2], 0., -N[0]};
    // N is close to e1 here, so nW is close to 1 and the division holds. N = (1,0,0) gives t1 =
    // (0,0,-1) and t2 = (0,1,0), and t1, t2, N stay right-handed.
    const double nW = std::sqrt(W[0] * W[0] + W[2] * W[2]);
    for (int i = 0; i < 3; i++) t1[i] = W[i] / nW;
    // t2 = N x t1
    t2[0] = N[1] * t1[2] - N[2] * t1[1];
    t2[1] = N[2] * t1[0] - N[0] * t1[2];
    t2[2] = N[0] * t1[1] - N[1] * t1[0];
  }
  for (int a = 1; a <= 2; a++)
  {
    // The dual vectors give the rows and the frame axes the columns. The caller must supply A with
    // at least two rows and two columns, as it is not resized.
    const CoordonneeH& gH = giH(a);
    A(a, 1) = gH(1) * t1[0] + gH(2) * t1[1] + gH(3) * t1[2];
    A(a, 2) = gH(1) * t2[0] + gH(2) * t2[1] + gH(3) * t2[2];
  }
}

void DeformationPP::BasePassage(bool, const BaseB& giB_0, const BaseB& giB_fin, const BaseH& giH_0,
                                const BaseH& giH_fin, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  // Each state gets a frame from its own normal, so the final axes follow the rotation of the
  // surface.
  Passage_plan(giB_0, giH_0, Aa0);
  Passage_plan(giB_fin, giH_fin, Aafin);
}
