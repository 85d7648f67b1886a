/*
 * Turns a list of result names into numbers for a point of an element, one value per name in the
 * order of the list. Both evaluations work in two passes: the first raises a flag for each
 * quantity the names call for, the second reads the values once the flagged quantities have been
 * built. A name is recognised by its base member or by its position in the table of derived
 * quantities, looked up once and shared. Valeur_multi reads the state stored at an integration
 * point, moves the strain computer there and puts it back through a guard object; the
 * interpolating variant works where the computer already stands. Plane states are completed across
 * their plane with what the law holds, through Sig33 and Eps33.
 */
#include "elements/ResultatsPtiMeca.h"

#include <cmath>
#include <initializer_list>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "points/EnergieMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "kinematics/Deformation.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/ContraintesEquivalentes.h"
#include "tensors/ordre2/InvariantsDeviateur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// ------------------------------------------------------------------ the list

// Suffixes of the tensor groups, by tensor dimension.
const char* const suffixes1[] = {"11"};
const char* const suffixes2[] = {"11", "22", "12"};
const char* const suffixes3[] = {"11", "22", "33", "12", "23", "13"};
// The increments in 3D and the totals in 2D have their own orders.
const char* const suffixes3_delta[] = {"11", "22", "33", "12", "13", "23"};
const char* const suffixes2_total[] = {"11", "12", "22"};

// One name is the root followed by a suffix: "Almansi" with suffixes2 and n = 3 gives Almansi11,
// Almansi22, Almansi12. n must not exceed the length of suf, which carries no length of its own.
void Ajoute_groupe(List_io<Ddl_enum_etendu>& li, const std::string& racine, const char* const* suf, int n)
{
  for (int k = 0; k < n; ++k) li.push_back(Ddl_enum_etendu(racine + suf[k]));
}

void Ajoute_plains(List_io<Ddl_enum_etendu>& li, Enum_ddl premier, int d)
{
  // plain members in the order 11, 22, 33, 12, 23, 13 of the family (its own order)
  static const int rangs1[] = {0};
  // In the plane, ranks 0, 1 and 3 pick 11, 22 and 12 and jump over 33, which has rank 2.
  static const int rangs2[] = {0, 1, 3};
  static const int rangs3[] = {0, 1, 2, 3, 4, 5};
  const int* rangs = (d == 1) ? rangs1 : (d == 2) ? rangs2 : rangs3;
  const int n = (d == 1) ? 1 : (d == 2) ? 3 : 6;
  for (int k = 0; k < n; ++k) li.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(premier + rangs[k]), "-"));
}

void Ajoute_noms(List_io<Ddl_enum_etendu>& li, std::initializer_list<const char*> noms)
{
  for (const char* n : noms) li.push_back(Ddl_enum_etendu(std::string(n)));
}

// ------------------------------------------------------------------ positions of the names

// Position of the first name of each derived group that the values read, from the table of
// derived quantities, found once.
struct Positions
{
  // Only the first position of a group is kept; the other members are reached by offset. This
  // holds as long as the table of derived quantities keeps each group contiguous and in order:
  // Q_eps and Cos3phi_eps right after Spherique_eps, for instance, or the three total strains of
  // six names each one after the other, which are tested as one block of 18.
  int gl, alm, cauchy_loc, alm_loc, def_pr, sig_pr, mises, tresca, def_plast, vit_def, vit_pr,
      delta_def, log, alm_tot, gl_tot, log_tot, e_el, d_pl, d_visq, duale, sph_eps, q_eps,
      cos_eps, sph_sig, q_sig, cos_sig, sph_d, q_d, cos_d, def_equi, duale_maxi, vit_equi,
      n_surf, n_surf_t, n_surf_t0, x_t, x_t0, err_rel;
  Positions()
  {
    auto p = [](const char* n) { return Ddl_enum_etendu(std::string(n)).Position(); };
    gl = p("Green-Lagrange11"); alm = p("Almansi11"); cauchy_loc = p("Cauchy_local11");
    alm_loc = p("Almansi_local11"); def_pr = p("Def_principaleI"); sig_pr = p("Sigma_principaleI");
    mises = p("contrainte_mises"); tresca = p("contrainte_tresca"); def_plast = p("def_plastique_cumulee");
    vit_def = p("Vit_def11"); vit_pr = p("Vit_principaleI"); delta_def = p("Delta_def11");
    log = p("logarithmique11"); alm_tot = p("Almansi_totale11"); gl_tot = p("Green_Lagrange_totale11");
    log_tot = p("logarithmique_totale11"); e_el = p("energie_elastique");
    d_pl = p("dissipation_plastique"); d_visq = p("dissipation_visqueuse"); duale = p("def_duale_mises");
    sph_eps = p("Spherique_eps"); q_eps = p("Q_eps"); cos_eps = p("Cos3phi_eps");
    sph_sig = p("Spherique_sig"); q_sig = p("Q_sig"); cos_sig = p("Cos3phi_sig");
    sph_d = p("Spherique_Deps"); q_d = p("Q_Deps"); cos_d = p("Cos3phi_Deps");
    def_equi = p("def_equivalente"); duale_maxi = p("def_duale_mises_maxi");
    vit_equi = p("vitesse_def_equivalente"); n_surf = p("N_surf_1"); n_surf_t = p("N_surf_1_t");
    n_surf_t0 = p("N_surf_1_t0"); x_t = p("X1_t"); x_t0 = p("X1_t0"); err_rel = p("ERREUR_RELATIVE");
  }
};

const Positions& Pos()
{
  // Being local to the function, the table is filled at the first call and not during the
  // program's static initialization, when the table of names might not be ready.
  static const Positions p;
  return p;
}

// Whether position p is in the group of n names that starts at premier.
bool Dans(int p, int premier, int n) { return p >= premier && p < premier + n; }

// The tensor families of a name's base.
bool FamilleSig(Enum_ddl b) { return Meme_famille(b, SIG11); }
bool FamilleEps(Enum_ddl b) { return Meme_famille(b, EPS11); }
bool FamilleDeps(Enum_ddl b) { return Meme_famille(b, DEPS11); }
bool FamilleX(Enum_ddl b) { return Meme_famille(b, X1); }
bool FamilleU(Enum_ddl b) { return Meme_famille(b, UX); }

// Component pair of a stress, strain or strain-rate member; the pair table of six
// components serves every tensor dimension (the tensor's own bounds check the rest).
Deuxentiers_enu Paire(Enum_ddl b) { return IJind(b, 6); }

// The not-handled message: the tensor, coordinate and displacement families go on without
// "on retourne 0".
void Non_traite_pti(const Ddl_enum_etendu& dd, const char* ou)
{
  // This only prints. The value of the name stays at the 0 that the caller wrote in the result
  // before its second pass.
  const Enum_ddl b = dd.Enum();
  const bool famille = FamilleSig(b) || FamilleEps(b) || FamilleDeps(b) || FamilleX(b) || FamilleU(b);
  std::cout << "\n cas de ddl actuellement non traite " << "\n pas de ddl " << dd.Nom() << "  dans l'element "
            << (famille ? "\n ou cas non implante pour l'instant" : "\n ou cas non implante pour l'instant, on retourne 0")
            << ou;
}

// Normal g1 x g2 of a base of two vectors of dimension 3, unit; otherwise false.
bool NormalePti(const BaseB& g, Coordonnee& N)
{
  // On false N is left as it was, so the callers set it to zero beforehand and a missing normal
  // reads as 0. The direction follows the order of the two vectors: exchanging them turns the
  // normal round.
  if (g.NbVecteur() != 2 || g.Dimension() != 3) return false;
  N = Util::ProdVec_coorBN(g(1), g(2));
  N.Normer();
  return true;
}

// What one evaluation creates, released at its end whatever the exit; also puts the strain
// computer back on its point and measure.
struct Nettoyage
{
  // The fields are filled as the evaluation goes along, and each action of the destructor depends
  // on its own flag, so leaving early undoes only what was done.
  Deformation* def = nullptr;
  bool retour_pti = false;
  Enum_type_deformation mesure = DEFORMATION_STANDART;
  bool remet_mesure = false;
  ~Nettoyage()
  {
    // The measure is put back before the computer goes back to its former point. The comparison
    // makes this a no-op when the evaluation already restored the measure itself; for the beam and
    // plate measure it does act, since the evaluation puts back the standard one.
    if (def != nullptr && remet_mesure && def->Type_de_deformation() != mesure) def->Change_type_de_deformation(mesure);
    if (def != nullptr && retour_pti) def->Retour_pti_precedant();
    LibereTenseur();
  }
};

using UBB = std::unique_ptr<TenseurBB>;
using UHH = std::unique_ptr<TenseurHH>;
using UHB = std::unique_ptr<TenseurHB>;

// Work matrices and points of Valeur_multi, kept from one call to the next so that a warm
// call that needs no principal values allocates nothing (one evaluation at a time).
struct TravailPti
{
  // These are shared by every call in the program, so a value found here may come from another
  // element. Whatever is read must have been written during the same call.
  Mat_pleine Aa0, Aafin, Aa_t, Aafin_inv, AafinT, Aa0T;
  Coordonnee M, M0, Mt, N, N_t, N_0;
};
TravailPti& TravPti()
{
  static TravailPti t;
  return t;
}
// m becomes an n x n matrix (kept when it is one already).
void DimensionnePti(Mat_pleine& m, int n)
{
  // A matrix of the right size keeps its old contents, so the caller must fill it and not count on
  // zeros.
  if (m.Nb_ligne() != n || m.Nb_colonne() != n) m.Initialise(n, n, 0.);
}
// c becomes a zero point of dimension n.
void Zero(Coordonnee& c, int n)
{
  // Unlike DimensionnePti, this clears the contents even when the size already fits.
  if (c.Dimension() != n) c.Change_dim(n);
  c.Zero();
}

// Eigenvalues of a mixed tensor with the warning of a failure.
Coordonnee Valeurs_propres_pti(const TenseurHB& A, const char* quoi, bool ajoute_lieu)
{
  // A failure, code -1, gives a warning and not a stop: the returned values still go on to the
  // principal, Mises and Tresca results. The tensor itself is printed only at a print level above
  // 6.
  int code = 0;
  Coordonnee l = A.ValPropre(code);
  if (code == -1)
  {
    std::cout << "\n warning *** erreur dans le calcul des valeurs propres de la " << quoi
              << (ajoute_lieu ? " (Valeur_multi)" : "");
    if (ParaGlob::NiveauImpression() > 6)
    {
      A.Ecriture(std::cout);
      std::cout << "\nElemMeca::Valeur_multi(...";
    }
    std::cout << std::endl;
  }
  return l;
}

// Component ij of t; one the tensor's frame lacks (SIG22 of a bar, SIG33 of a membrane, in
// their own frame) is 0.
template <class T>
double CompPti(const T& t, const Deuxentiers_enu& ij)
{
  // A pair is looked up for six components whatever the tensor, so SIG33 asks for (3, 3). With a
  // tensor of dimension 2 the test 3 <= 2 fails and 0 is returned without touching the tensor.
  return (ij.i <= t.Dimension() && ij.j <= t.Dimension()) ? t(ij.i, ij.j) : 0.;
}

}  // namespace

// ==================================================================== list

List_io<Ddl_enum_etendu> ResultatsPtiMeca::Liste_ddl_internes(int d, bool dilatation, bool avec_erreur,
                                                              const std::string& nom_loi, int dim_espace,
                                                              Enum_type_geom type_geom)
{
  // A dimension d outside 1 to 3 drops the tensor groups only; the equivalent values, energies,
  // coordinates and the rest are still listed.
  List_io<Ddl_enum_etendu> li;
  if (d >= 1 && d <= 3)
  {
    const char* const* suf = (d == 1) ? suffixes1 : (d == 2) ? suffixes2 : suffixes3;
    const int n = (d == 1) ? 1 : (d == 2) ? 3 : 6;
    Ajoute_plains(li, SIG11, d);
    Ajoute_plains(li, EPS11, d);
    Ajoute_plains(li, DEPS11, d);
    for (const char* racine : {"Green-Lagrange", "Almansi", "logarithmique", "Cauchy_local", "Almansi_local"})
      Ajoute_groupe(li, racine, suf, n);
    static const char* const romains[] = {"I", "II", "III"};
    for (const char* racine : {"Def_principale", "Sigma_principale", "Vit_principale"})
      for (int k = 0; k < d; ++k) li.push_back(Ddl_enum_etendu(std::string(racine) + romains[k]));
    Ajoute_groupe(li, "Delta_def", (d == 3) ? suffixes3_delta : suf, n);
    if (dilatation)
    {
      const char* const* suf_tot = (d == 2) ? suffixes2_total : suf;
      for (const char* racine : {"Almansi_totale", "Green_Lagrange_totale", "logarithmique_totale"})
        Ajoute_groupe(li, racine, suf_tot, n);
    }
    // a plane tensor has its invariants too: those of its 3D state
    if (d >= 2) Ajoute_noms(li, {"Spherique_eps", "Q_eps", "Cos3phi_eps", "Spherique_sig", "Q_sig", "Cos3phi_sig"});
  }
  Ajoute_noms(li, {"contrainte_mises", "contrainte_tresca", "def_duale_mises", "def_equivalente",
                   "def_duale_mises_maxi", "vitesse_def_equivalente"});
  if (avec_erreur) li.push_back(Ddl_enum_etendu(ERREUR, "-"));
  // Valeur_multi looks for the same text in the law's name before it reads the cumulated plastic
  // strain, so the two tests have to change together.
  if (nom_loi.find("PRANDTL_REUSS") != std::string::npos) Ajoute_noms(li, {"def_plastique_cumulee"});
  Ajoute_noms(li, {"energie_elastique", "dissipation_plastique", "dissipation_visqueuse"});
  // The coordinates are added from the last to the first: a space of dimension 3 gives X3, X2, X1.
  // A dimension outside 1 to 3 starts the loop at 0 and adds none.
  for (int i = (dim_espace >= 1 && dim_espace <= 3) ? dim_espace : 0; i >= 1; --i)
    li.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(X1 + i - 1), "-"));
  Ajoute_noms(li, {"pression_ext"});
  // Current and initial normals are listed but not those at t, for which Valeur_multi has a base
  // only when cas is -1 or -2.
  if (type_geom == SURFACE && dim_espace == 3)
    Ajoute_noms(li, {"N_surf_1", "N_surf_2", "N_surf_3", "N_surf_1_t0", "N_surf_2_t0", "N_surf_3_t0"});
  return li;
}

// ==================================================================== helpers

double ResultatsPtiMeca::Mises(const Coordonnee& l, double s33)
{
  return Contraintes_equivalentes(l.Pointeur_coor(), l.Dimension(), s33).mises;
}

// As for Mises, the input is the set of principal stresses, which does not depend on the frame
// chosen for the components; s33 brings the stress across the plane that those values lack for a
// plane state.
double ResultatsPtiMeca::Tresca(const Coordonnee& l, double s33)
{
  return Contraintes_equivalentes(l.Pointeur_coor(), l.Dimension(), s33).tresca;
}

// The stress across the plane belongs to the law's record for the point and not to the point's
// tensor. The result is 0 without a law or records, for a point number out of range, or when the
// law reports no such stress.
double ResultatsPtiMeca::Sig33(const Etat& e, int iteg)
{
  double s33 = 0.;
  if (e.loiComp == nullptr || e.tab_save_loi == nullptr || iteg < 1 || iteg > e.tab_save_loi->Taille()) return 0.;
  return e.loiComp->Contrainte_hors_plan((*e.tab_save_loi)(iteg), s33) ? s33 : 0.;
}

// The value is expressed in the measure that the strain computer has at the moment of the call, so
// changing that measure between two calls can change the result. The returned flag can be ignored
// because e33 is 0 whenever it is false. A null law is caught further down, in Eps33_loi.
double ResultatsPtiMeca::Eps33(const Etat& e, int iteg)
{
  double e33 = 0.;
  if (e.tab_save_loi == nullptr || e.deformation == nullptr || iteg < 1 || iteg > e.tab_save_loi->Taille()) return 0.;
  Eps33_mesure(e.loiComp, (*e.tab_save_loi)(iteg), e.deformation->Type_de_deformation(), e33);
  return e33;
}

namespace {

// The strain across the plane that loi solves at record s, in the law's measure; false and 0
// for none.
bool Eps33_loi(const Loi_comp_abstraite* loi, const Loi_comp_abstraite::SaveResul* s, double& e33)
{
  // e33 is cleared again after a refusal, so a value that the law might have written before
  // returning false does not leak out.
  e33 = 0.;
  if (loi != nullptr && s != nullptr && loi->Deformation_hors_plan(s, e33)) return true;
  e33 = 0.;
  return false;
}

}  // namespace

bool ResultatsPtiMeca::Eps33_mesure(const Loi_comp_abstraite* loi, const Loi_comp_abstraite::SaveResul* s,
                                    MesureHorsPlan::Mesure m, double& e33)
{
  // False means only that the law gives no strain across the plane. When the law's own measure has
  // no counterpart in MesureHorsPlan, the value is returned unconverted with true.
  if (!Eps33_loi(loi, s, e33)) return false;
  MesureHorsPlan::Mesure de = MesureHorsPlan::ALMANSI;
  if (MesureHorsPlan::De(loi->Mesure_hors_plan(), de)) e33 = MesureHorsPlan::Convertit(e33, de, m);
  return true;
}

bool ResultatsPtiMeca::Eps33_mesure(const Loi_comp_abstraite* loi, const Loi_comp_abstraite::SaveResul* s,
                                    Enum_type_deformation type, double& e33)
{
  MesureHorsPlan::Mesure m = MesureHorsPlan::ALMANSI;
  // A strain type with no counterpart in MesureHorsPlan gets the law's value as it is, without
  // conversion.
  return MesureHorsPlan::De(type, m) ? Eps33_mesure(loi, s, m, e33) : Eps33_loi(loi, s, e33);
}

namespace {

// t += v n n, n the unit normal g1 x g2 of a base of two vectors of space.
template <class T>
void AjouteNormale(T& t, const BaseB& giB, double v)
{
  // The calls need not know the kind of element: a solid, a bar, a tensor in a plane frame or a
  // zero value all leave t unchanged here.
  if (v == 0. || t.Dimension() != 3 || giB.NbVecteur() != 2 || giB.Dimension() != 3) return;
  const CoordonneeB& a = giB(1);
  const CoordonneeB& b = giB(2);
  double n[3] = {a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1)};
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A face whose two vectors are parallel has no normal; it adds nothing, which also avoids
  // dividing by zero.
  if (l <= 0.) return;
  for (double& x : n) x /= l;
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j)
    {
      // Component (i, j) of v n n. With v = 100 and n = (0.6, 0, 0.8), 36 goes to (1, 1), 48 to
      // (1, 3) and 64 to (3, 3).
      const double x = v * n[i - 1] * n[j - 1];
      double& ij = t.Coor(i, j);
      double& ji = t.Coor(j, i);
      ij += x;
      // In a symmetric storage (i, j) and (j, i) are the same number, and on the diagonal they
      // always are; comparing the addresses keeps x from being added twice there.
      if (&ji != &ij) ji += x;  // a tensor stored whole
    }
}

}  // namespace

void ResultatsPtiMeca::Ajoute_hors_plan(TenseurHH& sig, const BaseB& giB, double s33) { AjouteNormale(sig, giB, s33); }

void ResultatsPtiMeca::Ajoute_hors_plan(TenseurBB& eps, const BaseB& giB, double e33) { AjouteNormale(eps, giB, e33); }

// A rank beyond the number of eigenvalues reads 0: a bar has one value, so its second and third
// are 0.
double ResultatsPtiMeca::Principale(const Coordonnee& l, int k) { return (k <= l.Dimension()) ? l(k) : 0.; }

double ResultatsPtiMeca::Cos3phi(double Q, double III, double norme) { return Cos3phi_deviateur(Q, III, norme); }

// ==================================================================== values at a point

Tableau<double> ResultatsPtiMeca::Valeur_multi(const Etat& e, bool absolue, Enum_dure temps,
                                               const List_io<Ddl_enum_etendu>& enu, int iteg, int cas)
{
  Tableau<double> tab_ret;
  Valeur_multi(e, absolue, temps, enu, iteg, cas, tab_ret);
  return tab_ret;
}

// Both e.lesPtIntegMeca and e.deformation are dereferenced at once and must be set. temps does not
// select the stored stresses or strains: it acts on the strains recomputed here, on the
// interpolated temperature and on the choice of the energy table. absolue chooses between
// components in space and components in the point's local frame.
void ResultatsPtiMeca::Valeur_multi(const Etat& e, bool absolue, Enum_dure temps,
                                    const List_io<Ddl_enum_etendu>& enu, int iteg, int cas, Tableau<double>& tab_ret)
{
  const Positions& P = Pos();
  const char* const lieu = "\n ElemMeca::Valeur_multi(....";
  const int nb_noms = static_cast<int>(enu.size());
  // The result is resized only when the number of names changes, so a caller that reuses its table
  // avoids an allocation. It is then cleared, which makes 0 the answer for a name left unhandled.
  if (tab_ret.Taille() != nb_noms) tab_ret.Change_taille(nb_noms);
  for (int k = 1; k <= nb_noms; ++k) tab_ret(k) = 0.;
  LesPtIntegMecaInterne& lesPti = *e.lesPtIntegMeca;
  Deformation& def = *e.deformation;

  // 1. the point and the time increment
  if (iteg < 1 || iteg > lesPti.NbPti())
  {
    std::cout << "\n erreur, les informations demandees au pti " << iteg << " ne sont pas disponibles "
              << " sans doute, que l'element n'a pas ce nombre de point d'integration !! ";
    if (ParaGlob::NiveauImpression() > 3) std::cout << "\n ElemMeca::Valeur_multi(..";
    std::cout << std::endl;
    Sortie(1);
  }
  const PtIntegMecaInterne& pt = lesPti(iteg);
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  const double deltat = (vt != nullptr) ? vt->IncreTempsCourant() : 0.;
  double unSurDeltat = 0.;
  // A step of 0.01 gives a factor of 100. A step too close to 0 gives a very large finite factor,
  // so the equivalent strain rate is never obtained by a division by zero.
  if (std::fabs(deltat) >= ConstMath::trespetit)
    unSurDeltat = 1. / deltat;
  else
  {
    if (deltat < 0.) std::cout << "\n le pas de temps est négatif !! ";
    unSurDeltat = ConstMath::tresgrand;
  }

  // 2. what the names need
  bool besoin_sig = false, besoin_eps = false, besoin_D = false, besoin_M = false, besoin_M0 = false;
  bool besoin_GL = false, besoin_A = false, besoin_L = false, besoin_tot = false;
  bool besoin_lsig = false, besoin_leps = false, besoin_lD = false;
  bool besoin_dsig = false, besoin_deps = false, besoin_dD = false;
  bool besoin_N = false, besoin_Nt = false, besoin_N0 = false, besoin_Mt = false;
  // The tests are independent, without else, because one name can raise several flags: its base
  // asks for the tensor of its family, its position for a quantity derived from it. A
  // Green-Lagrange component is such a case, since GL is built only where besoin_eps holds too. A
  // displacement needs both the current and the initial position.
  for (const Ddl_enum_etendu& dd : enu)
  {
    const Enum_ddl b = dd.Enum();
    const int p = dd.Position();
    if (FamilleSig(b)) besoin_sig = true;
    if (FamilleEps(b)) besoin_eps = true;
    if (FamilleDeps(b)) besoin_D = true;
    if (FamilleX(b)) besoin_M = true;
    if (FamilleU(b)) besoin_M = besoin_M0 = true;
    if (Dans(p, P.gl, 6)) besoin_GL = true;
    if (Dans(p, P.alm, 6)) besoin_A = true;
    if (Dans(p, P.log, 6)) besoin_L = true;
    if (Dans(p, P.def_pr, 3)) besoin_leps = true;
    if (Dans(p, P.sig_pr, 3) || p == P.mises || p == P.tresca) besoin_lsig = true;
    if (Dans(p, P.vit_pr, 3)) besoin_lD = true;
    if (Dans(p, P.sph_eps, 3)) besoin_deps = true;
    if (Dans(p, P.sph_sig, 3)) besoin_dsig = true;
    if (Dans(p, P.sph_d, 3)) besoin_dD = true;
    // 18 covers three consecutive groups of six names: Almansi, Green-Lagrange and logarithmic
    // totals.
    if (Dans(p, P.alm_tot, 18)) besoin_tot = true;
    if (Dans(p, P.n_surf, 3)) besoin_N = true;
    if (Dans(p, P.n_surf_t, 3)) besoin_Nt = true;
    if (Dans(p, P.n_surf_t0, 3)) besoin_N0 = true;
    if (Dans(p, P.x_t, 3)) besoin_Mt = true;
    if (Dans(p, P.x_t0, 3)) besoin_M0 = true;
  }
  // the totals exist only with thermal dilatation
  besoin_tot = besoin_tot && e.dilatation;
  // Only tensor components need matrices of change of base; positions and normals alone take the
  // shorter calls to the strain computer below.
  const bool besoin_repere = besoin_sig || besoin_eps || besoin_D;

  // 3. the metric of the point
  const int d = lesPti.DimTens();
  const int n = ParaGlob::Dimension();
  // Dimension of the tensors given out, while d stays that of the stored ones. A membrane in space
  // has d = 2 and n = 3: its absolute components fill a 3 x 3 tensor, its local ones a 2 x 2.
  const int d_out = absolue ? n : d;
  Nettoyage nettoyage;
  nettoyage.def = &def;
  // The return to the former point is armed only after the move, so the guard never goes back from
  // a point that was not entered.
  def.ChangeNumInteg(iteg);
  nettoyage.retour_pti = true;
  // Cases 1 and 2 first have the metric add the positions and the initial dual quantities to what
  // it handles. Cases 11 and 12 make the same calls afterwards without this step.
  if ((cas == 1 || cas == 2) && e.metrique != nullptr)
  {
    Tableau<Enum_variable_metrique> plus(5);
    plus(1) = iM0; plus(2) = iMt; plus(3) = iMtdt; plus(4) = igiH_0; plus(5) = igijHH_0;
    e.metrique->PlusInitVariables(plus);
  }
  TravailPti& tr = TravPti();
  Mat_pleine& Aa0 = tr.Aa0;
  Mat_pleine& Aafin = tr.Aafin;
  Mat_pleine& Aa_t = tr.Aa_t;
  if (besoin_repere)
  {
    DimensionnePti(Aa0, d_out);
    DimensionnePti(Aafin, d_out);
    DimensionnePti(Aa_t, d_out);
  }
  // These stay null until the case below fills them. giB_t is given only by cases -1 and -2, and
  // its being null is what later marks the normal at t as unavailable.
  const BaseB* giB_0 = nullptr;
  const BaseB* giB_t = nullptr;
  const BaseB* giB_tdt = nullptr;
  const BaseH* giH_0 = nullptr;
  const BaseH* giH_tdt = nullptr;
  const TenseurBB* gijBB_tdt = nullptr;
  const TenseurHH* gijHH_tdt = nullptr;
  // The three groups of cases differ in the call that supplies the bases, and all end with the
  // same pointers for the initial and current configurations. The sections below therefore no
  // longer look at cas. An unknown case stops.
  switch (cas)
  {
    case 1: case 11: case 2: case 12:
    {
      Met_abstraite::InfoImp ex;
      if (cas == 1 || cas == 11)
        ex = besoin_repere ? def.RemontImp(absolue, Aa0, Aafin) : def.RemontImp();
      else
        ex = besoin_repere ? def.RemontExp_tdt(absolue, Aa0, Aafin) : def.RemontExp_tdt();
      giB_0 = ex.giB_0; giB_tdt = ex.giB_tdt; giH_0 = ex.giH_0; giH_tdt = ex.giH_tdt;
      gijBB_tdt = ex.gijBB_tdt; gijHH_tdt = ex.gijHH_tdt;
      break;
    }
    case -1: case -2:
    {
      const Met_abstraite::Umat_cont ex = besoin_repere
                                              ? def.Remont_et_metrique_0_t_tdtSansCalMet(absolue, Aa0, Aa_t, Aafin)
                                              : def.Remont_et_metrique_0_t_tdtSansCalMet();
      giB_0 = ex.giB_0; giB_t = ex.giB_t; giB_tdt = ex.giB_tdt; giH_0 = ex.giH_0; giH_tdt = ex.giH_tdt;
      gijBB_tdt = ex.gijBB_tdt; gijHH_tdt = ex.gijHH_tdt;
      break;
    }
    default:
      std::cout << "\n *** cas non prevu cas = " << cas << "\n ElemMeca::Valeur_multi(..." << std::endl;
      Sortie(1);
  }
  // changes of base to the local frame: contravariant with the inverse of Aafin, covariant
  // with the transposes
  Mat_pleine& Aafin_inv = tr.Aafin_inv;
  Mat_pleine& AafinT = tr.AafinT;
  Mat_pleine& Aa0T = tr.Aa0T;
  // In the absolute frame the tensors are carried by the base vectors themselves, so neither the
  // inverse nor the transposes are needed.
  if (besoin_repere && !absolue)
  {
    DimensionnePti(Aafin_inv, d_out);
    Aafin.Inverse(Aafin_inv);
    AafinT = Aafin.Transpose();
    Aa0T = Aa0.Transpose();
  }
  // Covariant components go with dual vectors, hence the BaseH argument. gH serves only in the
  // absolute frame and beta only in the local one, so a caller must pass two that describe the
  // same configuration: giH_tdt with AafinT, or giH_0 with Aa0T.
  auto porte_BB = [&](const TenseurBB& src, TenseurBB& res, const BaseH* gH, const Mat_pleine& beta) {
    if (absolue)
      src.BaseAbsolue(res, *gH);
    else
    {
      res = src;
      res.ChBase(beta);
    }
  };

  // 4. stress
  UHH sig;
  UHB sigHB;
  if (besoin_sig)
  {
    // The stress has contravariant components, so it is carried by giB_tdt or by the inverse
    // matrix, where the strains use the dual base and the transposes.
    sig.reset(NevezTenseurHH(d_out));
    if (absolue)
    {
      pt.SigHH_const().BaseAbsolue(*sig, *giB_tdt);
      // Only the tensor in space receives the stress across the plane this way, as a 2 x 2 local
      // one has no room for it.
      Ajoute_hors_plan(*sig, *giB_tdt, Sig33(e, iteg));
    }
    else
    {
      *sig = pt.SigHH_const();
      sig->ChBase(Aafin_inv);
    }
    // Principal values and invariants need the mixed tensor, because natural base vectors are
    // neither unit nor orthogonal. For a bar whose vector has length 2, the stored 25 times g_11 =
    // 4 gives the physical stress 100.
    sigHB.reset(NevezTenseurHB(d));
    *sigHB = pt.SigHH_const() * (*gijBB_tdt);
  }

  // 5. strains
  UBB eps, delta_eps, GL, A, L, A_tot, GL_tot, L_tot;
  UHB epsHB;
  if (besoin_eps)
  {
    // The same need as for the stress, with the index raised by the inverse metric: a stored 0.04
    // on a vector of length 2 is multiplied by 1/4 and gives 0.01.
    epsHB.reset(NevezTenseurHB(d));
    *epsHB = (*gijHH_tdt) * pt.EpsBB_const();
    eps.reset(NevezTenseurBB(d_out));
    porte_BB(pt.EpsBB_const(), *eps, giH_tdt, AafinT);
    // in space, a plane point's strain across its plane, along its normal
    if (absolue) Ajoute_hors_plan(*eps, *giB_tdt, Eps33(e, iteg));
    delta_eps.reset(NevezTenseurBB(d_out));
    porte_BB(pt.DeltaEpsBB_const(), *delta_eps, giH_tdt, AafinT);
    GL.reset(NevezTenseurBB(d_out));
    A.reset(NevezTenseurBB(d_out));
    L.reset(NevezTenseurBB(d_out));
    if (besoin_tot)
    {
      A_tot.reset(NevezTenseurBB(d_out));
      GL_tot.reset(NevezTenseurBB(d_out));
      L_tot.reset(NevezTenseurBB(d_out));
    }
    // One tensor serves all the recomputed measures, so each result has to be carried to its
    // output frame before the next computation overwrites it.
    UBB nat(NevezTenseurBB(d));  // natural components of a recomputed measure
    // strain of the current measure at temps; the initial configuration has none (the
    // strain computer does not compute it)
    auto cal_deformation = [&]() {
      if (temps == TEMPS_0)
        nat->Inita(0.);
      else
        def.Cal_deformation(temps, *nat);
    };
    // the same carried to the output frame
    auto recalcule = [&](TenseurBB& res, bool a_zero) {
      // The measure computed is the one the strain computer has at this moment; the callers switch
      // it first. a_zero chooses the initial configuration, as Green-Lagrange needs, instead of
      // the current one.
      cal_deformation();
      porte_BB(*nat, res, a_zero ? giH_0 : giH_tdt, a_zero ? Aa0T : AafinT);
    };
    // in space, a plane point's strain across its plane in measure m, along the normal of giB
    auto hors_plan = [&](TenseurBB& res, MesureHorsPlan::Mesure m, const BaseB& giB) {
      // Without a record for the point, s is null, Eps33_mesure returns false and res is left
      // alone. The base passed in fixes the normal: the initial one for Green-Lagrange, the
      // current one for the other measures.
      double e33 = 0.;
      const Loi_comp_abstraite::SaveResul* s = (e.tab_save_loi != nullptr && iteg <= e.tab_save_loi->Taille())
                                                   ? (*e.tab_save_loi)(iteg) : nullptr;
      if (absolue && Eps33_mesure(e.loiComp, s, m, e33)) Ajoute_hors_plan(res, giB, e33);
    };
    const Enum_type_deformation mesure = def.Type_de_deformation();
    // Noted before any switch, since it is the measure that the guard gives back at the end.
    nettoyage.mesure = mesure;
    // The measure in force decides which of A and L is simply the stored strain, already carried
    // to the output frame and completed; the other measures are derived from it or recomputed.
    switch (mesure)
    {
      // the strain of the beams and plates is Almansi's on the natural base of their point
      case DEFORMATION_POUTRE_PLAQUE_STANDART:
      case DEFORMATION_STANDART:
        if (besoin_GL)
        {
          // Green-Lagrange and Almansi share their covariant components and differ by the base
          // that carries them. A bar stretched from 1 to 1.1 with a unit initial vector has the
          // component (1.21 - 1) / 2 = 0.105: on the initial base this is the Green-Lagrange
          // strain 0.105, on the current one it is 0.105 / 1.21, about 0.087, the Almansi strain.
          porte_BB(pt.EpsBB_const(), *GL, giH_0, Aa0T);
          // across the initial plane
          hors_plan(*GL, MesureHorsPlan::GREEN_LAGRANGE, *giB_0);
        }
        *A = *eps;
        if (besoin_tot)
        {
          // The totals are recomputed from the kinematics, where A is a copy of the stored strain.
          // This must happen while the standard measure is still in force.
          recalcule(*A_tot, false);
          recalcule(*GL_tot, true);
        }
        if (besoin_L || besoin_tot)
        {
          // Raised before the switch, so the guard restores the measure even if the computation in
          // between is left by an exception.
          nettoyage.remet_mesure = true;
          def.Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
          if (besoin_L) recalcule(*L, false);
          if (besoin_tot) recalcule(*L_tot, false);
          // For a beam or plate this is not the measure found on entry; the guard sees the
          // difference and restores that one when the evaluation ends.
          def.Change_type_de_deformation(DEFORMATION_STANDART);
          // The target measure is passed explicitly, so this does not depend on the computer
          // having just gone back to the standard one.
          if (besoin_L) hors_plan(*L, MesureHorsPlan::LOGARITHMIQUE, *giB_tdt);
        }
        break;
      case DEFORMATION_LOGARITHMIQUE:
        *L = *eps;
        if (besoin_tot) recalcule(*L_tot, false);
        if (besoin_GL || besoin_A || besoin_tot)
        {
          nettoyage.remet_mesure = true;
          def.Change_type_de_deformation(DEFORMATION_STANDART);
          if (besoin_GL || besoin_A)
          {
            // A single computation feeds both A and GL, carried once on the current base and once
            // on the initial one.
            cal_deformation();
            porte_BB(*nat, *A, giH_tdt, AafinT);
            porte_BB(*nat, *GL, giH_0, Aa0T);
            hors_plan(*A, MesureHorsPlan::ALMANSI, *giB_tdt);
            hors_plan(*GL, MesureHorsPlan::GREEN_LAGRANGE, *giB_0);
          }
          if (besoin_tot)
          {
            recalcule(*A_tot, false);
            recalcule(*GL_tot, true);
          }
          // Back to the entry measure before the later sections, where Eps33 converts to whatever
          // measure the computer has.
          def.Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
        }
        break;
      default:
        std::cout << "\n cas de deformation non encore implante en sortie de visualisation "
                  << Nom_type_deformation(mesure) << "  affichage donc errone des valeurs !!!";
    }
  }

  // 6. strain rates
  UBB D;
  UHB DHB;
  if (besoin_D)
  {
    D.reset(NevezTenseurBB(d_out));
    // The stored rate is covariant like the strain, so it follows the same route to the output
    // frame, but nothing is added across the plane.
    porte_BB(pt.DepsBB_const(), *D, giH_tdt, AafinT);
    DHB.reset(NevezTenseurHB(d));
    *DHB = (*gijHH_tdt) * pt.DepsBB_const();
  }

  // 7. principal values
  Coordonnee lsig, leps, lD;
  // A mixed tensor exists only if a name of its family was asked for, hence the second half of
  // each test.
  if (besoin_lsig && sigHB) lsig = Valeurs_propres_pti(*sigHB, "contrainte", true);
  if (besoin_leps && epsHB) leps = Valeurs_propres_pti(*epsHB, "deformation", false);
  if (besoin_lD && DHB) lD = Valeurs_propres_pti(*DHB, "vitesse de deformation", false);

  // 8. positions
  Coordonnee& M = tr.M;
  Coordonnee& M0 = tr.M0;
  Coordonnee& Mt = tr.Mt;
  if (besoin_M) M = def.Position_tdt();
  if (besoin_Mt) Mt = def.Position_tdt();
  if (besoin_M0) M0 = def.Position_0();

  // 9. invariants of the 3D state: a plane tensor completed by its component across the plane
  InvariantsDeviateur inv_sig, inv_eps, inv_D;
  // The mixed tensors keep the dimension d of the point, so the missing third component goes in as
  // a separate argument. For stress and strain it comes from the law's record, for the rate from
  // the point itself.
  if (besoin_dsig && sigHB) inv_sig = Invariants_deviateur(*sigHB, Sig33(e, iteg));
  if (besoin_deps && epsHB) inv_eps = Invariants_deviateur(*epsHB, Eps33(e, iteg));
  if (besoin_dD && DHB) inv_D = Invariants_deviateur(*DHB, pt.Deps33_const());

  // 11. normals (the base at t is known only to the metric as held)
  Coordonnee& N = tr.N;
  Coordonnee& N_t = tr.N_t;
  Coordonnee& N_0 = tr.N_0;
  // These vectors outlive the call, so without this a normal left by another point would be
  // returned where none can be computed here.
  Zero(N, n);
  Zero(N_t, n);
  Zero(N_0, n);
  const int niveau = ParaGlob::NiveauImpression();
  // NormalePti comes before the print level in the condition because it also computes N: with the
  // tests the other way round, a silent run would get no normal.
  if (besoin_N && !NormalePti(*giB_tdt, N) && niveau > 0)
  {
    std::cout << "\n *** attention il ne s'agit pas d'un element 2D," << " le vecteur normal ne sera pas disponible";
    if (niveau > 2) std::cout << "\n element: " << e.num_elt << " pti " << iteg << "\n ElemMeca::Valeur_multi(... ";
    std::cout << std::endl;
  }
  const bool Nt_disponible = giB_t != nullptr;
  for (int k = 0; k < 2; ++k)
  {
    // Turn 0 handles the normal at t and turn 1 the initial one. Including Nt_disponible keeps a
    // null giB_t from being dereferenced on the next line.
    const bool besoin = (k == 0) ? (besoin_Nt && Nt_disponible) : besoin_N0;
    if (besoin && !NormalePti((k == 0) ? *giB_t : *giB_0, (k == 0) ? N_t : N_0) && niveau > 0)
    {
      std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D,"
                << " le vecteur normal ne sera pas correctement calcule";
      if (niveau > 2) std::cout << "\n ElemMeca::Valeur_multi(... ";
      std::cout << std::endl;
    }
  }

  // 12. values
  int k = 1;
  // Second pass, in the same order as the first, with k counting from 1 like the result table.
  for (const Ddl_enum_etendu& dd : enu)
  {
    double& v = tab_ret(k++);
    const Enum_ddl b = dd.Enum();
    const int p = dd.Position();
    // Names without a derived part are settled here by their base alone, and the continue keeps
    // them out of the tests on positions. Coordinates are found by offset from the first member:
    // X2 gives X2 - X1 + 1 = 2, hence M(2).
    if (dd.Nom_vide())
    {
      if (FamilleSig(b)) { const Deuxentiers_enu ij = Paire(b); v = CompPti(*sig, ij); }
      else if (FamilleEps(b)) { const Deuxentiers_enu ij = Paire(b); v = CompPti(*eps, ij); }
      else if (FamilleDeps(b)) { const Deuxentiers_enu ij = Paire(b); v = CompPti(*D, ij); }
      else if (FamilleX(b)) v = M(b - X1 + 1);
      else if (FamilleU(b)) v = M(b - UX + 1) - M0(b - UX + 1);
      else if (b == ERREUR)
      {
        // An element without an error value leaves 0, with a message only at a print level above
        // 4.
        if (e.erreur_sig != nullptr)
          v = *e.erreur_sig;
        else if (niveau > 4)
          std::cout << "\n pas encore de ddl erreur dans l'element " << lieu;
      }
      else if (b == TEMP)
      {
        // The presence of the temperature is checked on the first node alone, and that answer
        // stands for the element before interpolating.
        if (e.premier_noeud != nullptr && e.premier_noeud->Existe_ici(TEMP))
          v = def.DonneeInterpoleeScalaire(TEMP, temps);
        else if (niveau > 3)
          std::cout << "\n pas de ddl temperature disponible au noeud " << lieu;
      }
      else
        Non_traite_pti(dd, lieu);
      continue;
    }
    // For a derived tensor name the base gives the component and the position gives the tensor to
    // read it from. The pair (1, 1) is a filler for names that have no component. The reads that
    // follow do not test their pointers, so they rely on the first pass having raised the flag of
    // the same family.
    const Deuxentiers_enu ij = (FamilleSig(b) || FamilleEps(b) || FamilleDeps(b)) ? Paire(b) : Deuxentiers_enu{1, 1};
    if (Dans(p, P.gl, 6)) v = CompPti(*GL, ij);
    else if (Dans(p, P.alm, 6)) v = CompPti(*A, ij);
    // the local frame of a plane point has its normal as third axis: its 33 is the component
    // across the plane
    else if (Dans(p, P.cauchy_loc, 6))
      v = (ij.i == 3 && ij.j == 3 && d == 2) ? Sig33(e, iteg) : CompPti(pt.SigHH_const(), ij);
    else if (Dans(p, P.alm_loc, 6))
      v = (ij.i == 3 && ij.j == 3 && d == 2) ? Eps33(e, iteg) : CompPti(pt.EpsBB_const(), ij);
    else if (Dans(p, P.def_pr, 3))
    {
      // the third of a plane-stress state is the strain across the plane that the law solves
      const int k = p - P.def_pr + 1;
      // This k is the rank of the principal value, 1 to 3, and hides the counter of the results.
      // With two eigenvalues, rank 3 comes from the law; in the other cases Principale reads the
      // value or gives 0.
      v = (k == 3 && leps.Dimension() == 2) ? Eps33(e, iteg) : Principale(leps, k);
    }
    else if (Dans(p, P.sig_pr, 3))
    {
      // the third of a plane state is the stress across the plane that the law holds
      const int k = p - P.sig_pr + 1;
      // The same completion as for the strains, applied only when exactly two eigenvalues were
      // found.
      v = (k == 3 && lsig.Dimension() == 2) ? Sig33(e, iteg) : Principale(lsig, k);
    }
    else if (Dans(p, P.vit_pr, 3)) v = Principale(lD, p - P.vit_pr + 1);
    else if (p == P.mises) v = Mises(lsig, Sig33(e, iteg));
    else if (p == P.tresca) v = Tresca(lsig, Sig33(e, iteg));
    else if (p == P.def_plast)
    {
      // a law of another kind has no cumulated plastic strain: 0 and the message
      const bool prandtl = e.loiComp != nullptr && e.loiComp->Nom_comport().find("PRANDTL_REUSS") != std::string::npos;
      // The record is taken only if the law is of the right kind, the table exists and it reaches
      // this point; otherwise s is null and the name is reported as not handled.
      Loi_comp_abstraite::SaveResul* s =
          (prandtl && e.tab_save_loi != nullptr && iteg <= e.tab_save_loi->Taille()) ? (*e.tab_save_loi)(iteg) : nullptr;
      if (s != nullptr)
        v = s->Deformation_plastique();
      else
        Non_traite_pti(dd, lieu);
    }
    else if (Dans(p, P.vit_def, 6)) v = CompPti(*D, ij);
    else if (Dans(p, P.delta_def, 6)) v = CompPti(*delta_eps, ij);
    else if (Dans(p, P.log, 6)) v = CompPti(*L, ij);
    else if (Dans(p, P.alm_tot, 18))
    {
      // without thermal dilatation there is no total strain to read
      if (!besoin_tot)
        Non_traite_pti(dd, lieu);
      else if (Dans(p, P.alm_tot, 6))
        v = CompPti(*A_tot, ij);
      else if (Dans(p, P.gl_tot, 6))
        v = CompPti(*GL_tot, ij);
      else
        v = CompPti(*L_tot, ij);
    }
    else if (p == P.e_el || p == P.d_pl || p == P.d_visq)
    {
      // The current time reads the table in progress, and every other value of temps the one at t.
      // A missing or too short table gives the message and 0.
      const Tableau<EnergieMeca>* te = (temps == TEMPS_tdt) ? e.tab_energ : e.tab_energ_t;
      if (te == nullptr || iteg > te->Taille())
        Non_traite_pti(dd, lieu);
      else
      {
        const EnergieMeca& en = (*te)(iteg);
        v = (p == P.e_el) ? en.EnergieElastique() : (p == P.d_pl) ? en.DissipationPlastique() : en.DissipationVisqueuse();
      }
    }
    else if (p == P.def_equi) v = pt.Deformation_equi_const()(1);
    else if (p == P.duale) v = pt.Deformation_equi_const()(2);
    else if (p == P.duale_maxi) v = pt.Deformation_equi_const()(3);
    else if (p == P.vit_equi) v = pt.Deformation_equi_const()(4) * unSurDeltat;
    else if (p == P.sph_eps) v = inv_eps.spherique;
    else if (p == P.sph_sig) v = inv_sig.spherique;
    else if (p == P.sph_d) v = inv_D.spherique;
    else if (p == P.q_eps) v = inv_eps.q;
    else if (p == P.q_sig) v = inv_sig.q;
    else if (p == P.q_d) v = inv_D.q;
    else if (p == P.cos_eps) v = inv_eps.cos3phi;
    else if (p == P.cos_sig) v = inv_sig.cos3phi;
    else if (p == P.cos_d) v = inv_D.cos3phi;
    else if (Dans(p, P.n_surf, 3)) v = N(p - P.n_surf + 1);
    else if (Dans(p, P.n_surf_t, 3))
    {
      // the base at t is not part of the metric information of the other cases
      if (Nt_disponible)
        v = N_t(p - P.n_surf_t + 1);
      else
        Non_traite_pti(dd, lieu);
    }
    else if (Dans(p, P.n_surf_t0, 3)) v = N_0(p - P.n_surf_t0 + 1);
    else if (Dans(p, P.x_t, 3)) v = Mt(p - P.x_t + 1);
    else if (Dans(p, P.x_t0, 3)) v = M0(p - P.x_t0 + 1);
    else if (p == P.err_rel) v = (e.erreur_sig_relative != nullptr) ? *e.erreur_sig_relative : 0.;
    else
      Non_traite_pti(dd, lieu);
  }
  // 13. the work tensors go with their owners; the guard frees the temporaries and puts
  // the strain computer back
}

// ==================================================================== values at any point

Tableau<double> ResultatsPtiMeca::Valeur_multi_interpoler_ou_calculer(
    const Etat& e, bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, Deformation& def,
    const Met_abstraite::Impli* impli, const Met_abstraite::Expli_t_tdt* expli_tdt, const Met_abstraite::Expli* expli)
{
  Tableau<double> tab_ret;
  Valeur_multi_interpoler_ou_calculer(e, absolue, temps, enu, def, impli, expli_tdt, expli, tab_ret);
  return tab_ret;
}

// The strain computer must already stand at the wanted point, since nothing here moves it.
// Stresses, strains and strain rates are interpolated from nodal values under their plain names,
// so no law and no integration point is read; derived tensor names, invariants and energies get
// the not-handled message and 0. The unnamed flag has no effect: components come out in the frame
// of the nodal values.
void ResultatsPtiMeca::Valeur_multi_interpoler_ou_calculer(const Etat& e, bool, Enum_dure temps,
                                                           const List_io<Ddl_enum_etendu>& enu, Deformation& def,
                                                           const Met_abstraite::Impli* impli,
                                                           const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                           const Met_abstraite::Expli* expli, Tableau<double>& tab_ret)
{
  const Positions& P = Pos();
  const char* const lieu = "\n ElemMeca::Valeur_multi_interpoler_ou_calculer(...";
  tab_ret.Change_taille(static_cast<int>(enu.size()));
  tab_ret.Inita(0.);
  struct Liberation
  {
    // Runs on every way out of the function, which is why the release is tied to a local object
    // and not written at the end.
    ~Liberation() { LibereTenseur(); }
  } liberation;

  // 1. the bases of the metric record given
  const BaseB* giB_0 = nullptr;
  const BaseB* giB_t = nullptr;
  const BaseB* giB_tdt = nullptr;
  // The first record that is not null wins, in the order impli, expli_tdt, expli; giving none of
  // them stops.
  if (impli != nullptr)
  {
    giB_0 = impli->giB_0; giB_t = impli->giB_t; giB_tdt = impli->giB_tdt;
  }
  else if (expli_tdt != nullptr)
  {
    giB_0 = expli_tdt->giB_0; giB_t = expli_tdt->giB_t; giB_tdt = expli_tdt->giB_tdt;
  }
  else if (expli != nullptr)
  {
    // This record has a base at t and no later one, so the same base also stands for the current
    // configuration: N_surf_1 and N_surf_1_t are then equal.
    giB_0 = expli->giB_0; giB_t = expli->giB_t; giB_tdt = expli->giB_t;
  }
  else
  {
    std::cout << "\n *** cas non prevu : aucune metrique transmise " << lieu << std::endl;
    Sortie(1);
  }

  // 2. needs
  bool besoin_M = false, besoin_M0 = false, besoin_Mt = false;
  bool besoin_N = false, besoin_Nt = false, besoin_N0 = false;
  for (const Ddl_enum_etendu& dd : enu)
  {
    const Enum_ddl b = dd.Enum();
    const int p = dd.Position();
    // Positions are flagged only for plain names, because the second pass reads M through its
    // plain branches alone.
    if (dd.Nom_vide() && FamilleX(b)) besoin_M = true;
    if (dd.Nom_vide() && FamilleU(b)) besoin_M = besoin_M0 = true;
    if (Dans(p, P.n_surf, 3)) besoin_N = true;
    if (Dans(p, P.n_surf_t, 3)) besoin_Nt = true;
    if (Dans(p, P.n_surf_t0, 3)) besoin_N0 = true;
    if (Dans(p, P.x_t, 3)) besoin_Mt = true;
    if (Dans(p, P.x_t0, 3)) besoin_M0 = true;
  }

  // 3. positions and normals
  const int n = ParaGlob::Dimension();
  const int niveau = ParaGlob::NiveauImpression();
  // on the stack: nothing allocated per point
  double xyz[6][3] = {};
  Coordonnee M, M0, Mt;
  auto copie = [](Coordonnee& c, double* t, const Coordonnee& source) {
    // The vector is placed on a row of xyz before the copy, so that it needs no storage of its
    // own. xyz is declared before the vectors and therefore outlives them. A row holds three
    // numbers, enough for a space of dimension 3 at most.
    c.Change_place(source.Dimension(), t);
    c = source;
  };
  if (besoin_M) copie(M, xyz[0], def.Position_tdt());
  if (besoin_Mt) copie(Mt, xyz[1], def.Position_tdt());
  if (besoin_M0) copie(M0, xyz[2], def.Position_0());
  // The rows start at 0, so a normal that cannot be computed reads as 0.
  Coordonnee N(n, xyz[3]), N_t(n, xyz[4]), N_0(n, xyz[5]);
  const bool besoins[3] = {besoin_N, besoin_Nt, besoin_N0};
  // The three arrays go together by index: current, at t, initial.
  const BaseB* bases[3] = {giB_tdt, giB_t, giB_0};
  Coordonnee* normales[3] = {&N, &N_t, &N_0};
  // A null base counts as a missing normal and gives the warning without being dereferenced. As in
  // Valeur_multi, the print level is tested last so that the normals are computed in silent runs
  // too.
  for (int k = 0; k < 3; ++k)
    if (besoins[k] && (bases[k] == nullptr || !NormalePti(*bases[k], *normales[k])) && niveau > 0)
    {
      std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D,"
                << " le vecteur normal ne sera pas correctement calcule";
      if (niveau > 2) std::cout << "\n ElemMeca::Valeur_multi_interpoler_ou_calculer(... ";
      std::cout << std::endl;
    }

  // 4. values
  int k = 1;
  for (const Ddl_enum_etendu& dd : enu)
  {
    double& v = tab_ret(k++);
    const Enum_ddl b = dd.Enum();
    const int p = dd.Position();
    // The base member itself names the nodal quantity to interpolate, at the time asked for.
    if (dd.Nom_vide() && (FamilleSig(b) || FamilleEps(b) || FamilleDeps(b))) v = def.DonneeInterpoleeScalaire(b, temps);
    else if (dd.Nom_vide() && FamilleX(b)) v = M(b - X1 + 1);
    else if (dd.Nom_vide() && FamilleU(b)) v = M(b - UX + 1) - M0(b - UX + 1);
    else if (dd.Nom_vide() && b == TEMP)
    {
      // As in Valeur_multi, the first node answers for the element; without a temperature the
      // value stays 0.
      if (e.premier_noeud != nullptr && e.premier_noeud->Existe_ici(TEMP))
        v = def.DonneeInterpoleeScalaire(TEMP, temps);
      else if (niveau > 3)
        std::cout << "\n pas de ddl temperature disponible au noeud " << lieu;
    }
    else if (Dans(p, P.n_surf, 3)) v = N(p - P.n_surf + 1);
    else if (Dans(p, P.n_surf_t, 3)) v = N_t(p - P.n_surf_t + 1);
    else if (Dans(p, P.n_surf_t0, 3)) v = N_0(p - P.n_surf_t0 + 1);
    else if (Dans(p, P.x_t, 3)) v = Mt(p - P.x_t + 1);
    else if (Dans(p, P.x_t0, 3)) v = M0(p - P.x_t0 + 1);
    else
      Non_traite_pti(dd, lieu);
  }
}
