// The record of one point of the plane-stress wrapper.

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using SaveCP = LoiContraintesPlanes::SaveResul_LoiContraintesPlanes;

namespace {

// Copies a into the tensor held at c, created when absent.
void Copie_tenseur_cp(TenseurHH*& c, const TenseurHH* a)
{
  // A null source leaves c as it is: the copy never removes a tensor that the destination already
  // has.
  if (a == nullptr) return;
  // With equal dimensions the values are copied in place and the pointer held at c stays valid.
  // Otherwise the old tensor is deleted, and any pointer kept on it elsewhere dangles.
  if (c == nullptr || c->Dimension() != a->Dimension())
  {
    delete c;
    c = NevezTenseurHH(*a);
  }
  else
    *c = *a;
}

void Copie_tenseur_cp(TenseurBB*& c, const TenseurBB* a)
{
  if (a == nullptr) return;
  if (c == nullptr || c->Dimension() != a->Dimension())
  {
    delete c;
    c = NevezTenseurBB(*a);
  }
  else
    *c = *a;
}

// The number of values is not written. Lit_valeurs_cp relies on v already having its size, 3 for
// the invariants built by the constructor, so a change of size changes the record format.
void Ecrit_valeurs_cp(std::ostream& sort, const char* label, const Vecteur& v)
{
  sort << label;
  for (int i = 1; i <= v.Taille(); ++i) sort << v(i) << " ";
}

void Lit_valeurs_cp(std::istream& ent, Vecteur& v)
{
  std::string mot;
  // One word is skipped for the label, which therefore must not contain a blank.
  ent >> mot;
  for (int i = 1; i <= v.Taille(); ++i) ent >> v(i);
}

}  // namespace

SaveCP::SaveResul_LoiContraintesPlanes()
{
  // A record needs its 3D stresses and sized arrays, which the constructor taking the inner record
  // provides; building one without them stops the program.
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n LoiContraintesPlanes::SaveResul_LoiContraintesPlanes::SaveResul_LoiContraintesPlanes()");
}

// The record owns a new inner record made from interne, which stays the caller's; a null interne
// gives a wrapper record without an inner part. The stresses are 3D even though the element is
// plane, because they hold what the inner law returns. The mechanical strains are left to
// Creation_def_mecanique.
SaveCP::SaveResul_LoiContraintesPlanes(const Loi_comp_abstraite::SaveResul* interne)
    : save_resul_interne(interne != nullptr ? interne->Nevez_SaveResul() : nullptr),
      l_sigoHH(NevezTenseurHH(3, 0.)),
      l_sigoHH_t(NevezTenseurHH(3, 0.)),
      invariants_deformation(3),
      invariants_deformation_t(3),
      invariants_vitesse_de_deformation(3),
      invariants_vitesse_de_deformation_t(3),
      def_cumulees(4, 0.),
      def_cumulees_t(4, 0.)
{
}

// Deep copy: inner record and tensors are duplicated, so each of the two records can delete its
// own. The stresses of a are dereferenced without a test, since every usable constructor creates
// them.
SaveCP::SaveResul_LoiContraintesPlanes(const SaveResul_LoiContraintesPlanes& a)
    : Loi_comp_abstraite::SaveResul(a),
      save_resul_interne(a.save_resul_interne != nullptr ? a.save_resul_interne->Nevez_SaveResul() : nullptr),
      l_sigoHH(NevezTenseurHH(*a.l_sigoHH)),
      l_sigoHH_t(NevezTenseurHH(*a.l_sigoHH_t)),
      invariants_deformation(a.invariants_deformation),
      invariants_deformation_t(a.invariants_deformation_t),
      invariants_vitesse_de_deformation(a.invariants_vitesse_de_deformation),
      invariants_vitesse_de_deformation_t(a.invariants_vitesse_de_deformation_t),
      def_cumulees(a.def_cumulees),
      def_cumulees_t(a.def_cumulees_t),
      l_energ(a.l_energ),
      l_energ_t(a.l_energ_t),
      hsurh0(a.hsurh0),
      h_tsurh0(a.h_tsurh0),
      indicateurs_resolution(a.indicateurs_resolution),
      indicateurs_resolution_t(a.indicateurs_resolution_t)
{
  // The four mechanical strain tensors are created together, so a test on the first one stands for
  // all four. The same rule is used in TdtversT, TversTdt and ChBase_des_grandeurs.
  if (a.eps_mecaBB != nullptr)
  {
    eps_mecaBB = NevezTenseurBB(*a.eps_mecaBB);
    eps_mecaBB_t = NevezTenseurBB(*a.eps_mecaBB_t);
    eps_P_mecaBB = NevezTenseurBB(*a.eps_P_mecaBB);
    eps_P_mecaBB_t = NevezTenseurBB(*a.eps_P_mecaBB_t);
  }
}

SaveCP::~SaveResul_LoiContraintesPlanes()
{
  // Every pointer here is owned. Those that were never created are null, and delete does nothing
  // on null.
  delete save_resul_interne;
  delete l_sigoHH;
  delete l_sigoHH_t;
  delete eps_mecaBB;
  delete eps_mecaBB_t;
  delete eps_P_mecaBB;
  delete eps_P_mecaBB_t;
}

// Assigns through the base type, so b must really be a record of this wrapper. Parts that are null
// in the source are left untouched here, and existing tensors are reused where their dimension
// allows it.
Loi_comp_abstraite::SaveResul& SaveCP::operator=(const Loi_comp_abstraite::SaveResul& b)
{
  const auto* a = dynamic_cast<const SaveResul_LoiContraintesPlanes*>(&b);
  KV_VERIF(a != nullptr, "\n erreur, on ne peut affecter qu'un SaveResul_LoiContraintesPlanes "
                             << "\n LoiContraintesPlanes::SaveResul_LoiContraintesPlanes::operator=(..");
  // The test for self-assignment avoids passing the inner record to its own assignment operator.
  if (a == this) return *this;
  if (a->save_resul_interne != nullptr)
  {
    // An existing inner record is assigned through its own operator, which keeps the object in
    // place; a missing one is cloned from the source.
    if (save_resul_interne != nullptr)
      *save_resul_interne = *a->save_resul_interne;
    else
      save_resul_interne = a->save_resul_interne->Nevez_SaveResul();
  }
  Copie_tenseur_cp(l_sigoHH, a->l_sigoHH);
  Copie_tenseur_cp(l_sigoHH_t, a->l_sigoHH_t);
  invariants_deformation = a->invariants_deformation;
  invariants_deformation_t = a->invariants_deformation_t;
  invariants_vitesse_de_deformation = a->invariants_vitesse_de_deformation;
  invariants_vitesse_de_deformation_t = a->invariants_vitesse_de_deformation_t;
  def_cumulees = a->def_cumulees;
  def_cumulees_t = a->def_cumulees_t;
  Copie_tenseur_cp(eps_mecaBB, a->eps_mecaBB);
  Copie_tenseur_cp(eps_mecaBB_t, a->eps_mecaBB_t);
  Copie_tenseur_cp(eps_P_mecaBB, a->eps_P_mecaBB);
  Copie_tenseur_cp(eps_P_mecaBB_t, a->eps_P_mecaBB_t);
  l_energ = a->l_energ;
  l_energ_t = a->l_energ_t;
  hsurh0 = a->hsurh0;
  h_tsurh0 = a->h_tsurh0;
  d_hsurh0 = a->d_hsurh0;
  indicateurs_resolution = a->indicateurs_resolution;
  indicateurs_resolution_t = a->indicateurs_resolution_t;
  return *this;
}

// Accepts the step: the values at t+dt become those at t, for the inner record as well as for the
// wrapper. TversTdt does the reverse to restart from the last accepted state.
void SaveCP::TdtversT()
{
  if (save_resul_interne != nullptr) save_resul_interne->TdtversT();
  *l_sigoHH_t = *l_sigoHH;
  invariants_deformation_t = invariants_deformation;
  invariants_vitesse_de_deformation_t = invariants_vitesse_de_deformation;
  def_cumulees_t = def_cumulees;
  l_energ_t = l_energ;
  h_tsurh0 = hsurh0;
  // The variations of h/h0 belong to the step just closed, so they are cleared and not carried
  // into the next one.
  d_hsurh0.Zero();
  if (indicateurs_resolution.Taille() != 0)
  {
    // The counters are archived and then set back to zero, so that the next step counts from 0:
    // with 3 increments and 12 iterations, the copy at t keeps (3, 12) and the current one
    // restarts at (0, 0).
    indicateurs_resolution_t = indicateurs_resolution;
    for (int i = 1; i <= indicateurs_resolution.Taille(); ++i) indicateurs_resolution(i) = 0.;
  }
  if (eps_mecaBB != nullptr)
  {
    *eps_mecaBB_t = *eps_mecaBB;
    *eps_P_mecaBB_t = *eps_P_mecaBB;
  }
}

// Goes back to the last accepted state by overwriting the current values with those at t, starting
// with the inner record so that both levels describe the same instant.
void SaveCP::TversTdt()
{
  if (save_resul_interne != nullptr) save_resul_interne->TversTdt();
  *l_sigoHH = *l_sigoHH_t;
  invariants_deformation = invariants_deformation_t;
  invariants_vitesse_de_deformation = invariants_vitesse_de_deformation_t;
  def_cumulees = def_cumulees_t;
  l_energ = l_energ_t;
  hsurh0 = h_tsurh0;
  d_hsurh0.Zero();
  if (eps_mecaBB != nullptr)
  {
    *eps_mecaBB = *eps_mecaBB_t;
    *eps_P_mecaBB = *eps_P_mecaBB_t;
  }
}

// Contravariant stresses change basis with gamma and covariant strains with beta; swapping the two
// would give components of the wrong variance. Both instants are converted so that they stay
// comparable. The ratio h/h0 and the scalar energies do not depend on the basis.
void SaveCP::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  if (save_resul_interne != nullptr) save_resul_interne->ChBase_des_grandeurs(beta, gamma);
  l_sigoHH->ChBase(gamma, false);
  l_sigoHH_t->ChBase(gamma, false);
  if (eps_mecaBB != nullptr)
  {
    eps_mecaBB->ChBase(beta);
    eps_mecaBB_t->ChBase(beta);
    eps_P_mecaBB->ChBase(beta);
    eps_P_mecaBB_t->ChBase(beta);
  }
}

void SaveCP::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                const Loi_comp_abstraite* loi)
{
  // The inner record is completed with the inner law, not with the wrapper. The static_cast is not
  // checked: loi must be a LoiContraintesPlanes whenever there is an inner record.
  if (save_resul_interne != nullptr)
    save_resul_interne->Complete_SaveResul(bloc, tab_coor,
                                           static_cast<const LoiContraintesPlanes*>(loi)->Loi_associee());
}

double SaveCP::Deformation_plastique()
{
  // No plastic strain is available at this level; a call stops with an error instead of returning
  // a misleading value.
  KV_ARRET("\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
           << "\n contrainte plane quelconque "
           << "\n double Loi_comp_abstraite::SaveResul_LoiContraintesPlanes::Deformation_plastique()");
}

void SaveCP::Creation_def_mecanique()
{
  // Calling it again is harmless: existing tensors keep their values. They are sized by the
  // dimension of the space, unlike the stresses, which are always 3D.
  if (eps_mecaBB != nullptr) return;
  const int dim = ParaGlob::Dimension();
  eps_mecaBB = NevezTenseurBB(dim, 0.);
  eps_mecaBB_t = NevezTenseurBB(dim, 0.);
  eps_P_mecaBB = NevezTenseurBB(dim, 0.);
  eps_P_mecaBB_t = NevezTenseurBB(dim, 0.);
}

// Takes over the thickness ratios alone, at both instants; stresses, energies and inner record
// keep their own values.
void SaveCP::Transfert_var_h(const SaveResul_LoiContraintesPlanes& a)
{
  hsurh0 = a.hsurh0;
  h_tsurh0 = a.h_tsurh0;
}

void SaveCP::Affiche() const
{
  std::cout << "\n SaveResul_LoiContraintesPlanes: ";
  std::cout << "\n l_sigoHH: ";
  l_sigoHH->Ecriture(std::cout);
  std::cout << "\n l_sigoHH_t: ";
  l_sigoHH_t->Ecriture(std::cout);
  std::cout << "\n invariants_deformation_t: ";
  for (int i = 1; i <= invariants_deformation_t.Taille(); ++i) std::cout << invariants_deformation_t(i) << " ";
  std::cout << "\n invariants_vitesse_de_deformation_t: ";
  for (int i = 1; i <= invariants_vitesse_de_deformation_t.Taille(); ++i)
    std::cout << invariants_vitesse_de_deformation_t(i) << " ";
  std::cout << " def_cumulees: ";
  for (int i = 1; i <= def_cumulees_t.Taille(); ++i) std::cout << def_cumulees_t(i) << " ";
  std::cout << "\n l_energ: " << l_energ;
  std::cout << "\n l_energ_t: " << l_energ_t;
  std::cout << "\n h_tsurh0 " << h_tsurh0;
  if (eps_mecaBB != nullptr)
  {
    std::cout << "\n eps_mecaBB: ";
    eps_mecaBB->Ecriture(std::cout);
    std::cout << "\n eps_P_mecaBB: ";
    eps_P_mecaBB->Ecriture(std::cout);
  }
  std::cout << "\n -- partie relative a la loi interne: ";
  if (save_resul_interne != nullptr) save_resul_interne->Affiche();
  std::cout << "\n .. fin SaveResul_LoiContraintesPlanes:.. \n";
}

// Saves the values at t, since a restart begins from an accepted state; the reader rebuilds the
// current values from them. The inner record comes first, right after the tag.
void SaveCP::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_C_Plane  ";
  if (save_resul_interne != nullptr) save_resul_interne->Ecriture_base_info(sort, cas);
  sort << "  ";
  l_sigoHH_t->Ecriture(sort);
  sort << " ";
  Ecrit_valeurs_cp(sort, " invarDef: ", invariants_deformation_t);
  Ecrit_valeurs_cp(sort, " invarVitDef: ", invariants_vitesse_de_deformation_t);
  sort << " def_cumulees: ";
  for (int i = 1; i <= def_cumulees_t.Taille(); ++i) sort << def_cumulees_t(i) << " ";
  sort << " " << l_energ_t;
  sort << " h_tsurh0 " << h_tsurh0;
  // A flag, 0 or 1, tells the reader whether the two mechanical strain tensors follow.
  if (eps_mecaBB_t == nullptr)
    sort << " 0 ";
  else
  {
    sort << " 1 eps_mecaBB_t: ";
    eps_mecaBB_t->Ecriture(sort);
    sort << " " << "  eps_P_mecaBB_t: ";
    eps_P_mecaBB_t->Ecriture(sort);
    sort << " ";
  }
}

void SaveCP::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_C_Plane", "\n erreur en lecture du conteneur pour la loi de contrainte plane generique "
                                   << " \n LoiContraintesPlanes::SaveResul_LoiContraintesPlanes::Lecture_base_info(..");
  // Nothing in the stream says whether an inner record was written, so the record being read must
  // have an inner part exactly when the saved one had it; otherwise every later field is shifted.
  if (save_resul_interne != nullptr) save_resul_interne->Lecture_base_info(ent, cas);
  l_sigoHH_t->Lecture(ent);
  *l_sigoHH = *l_sigoHH_t;
  // The arrays at t are read into their existing size and then copied to the current values, so
  // that both instants agree right after a restart.
  Lit_valeurs_cp(ent, invariants_deformation_t);
  invariants_deformation = invariants_deformation_t;
  Lit_valeurs_cp(ent, invariants_vitesse_de_deformation_t);
  invariants_vitesse_de_deformation = invariants_vitesse_de_deformation_t;
  ent >> mot;
  for (int i = 1; i <= def_cumulees_t.Taille(); ++i) ent >> def_cumulees_t(i);
  def_cumulees = def_cumulees_t;
  ent >> l_energ_t;
  l_energ = l_energ_t;
  ent >> mot >> h_tsurh0;
  // The current ratio starts from the one at t, and its variations are cleared since none has been
  // computed for this state.
  hsurh0 = h_tsurh0;
  d_hsurh0.Zero();
  if (indicateurs_resolution.Taille() != 0)
  {
    indicateurs_resolution_t = indicateurs_resolution;
    for (int i = 1; i <= indicateurs_resolution.Taille(); ++i) indicateurs_resolution(i) = 0.;
  }
  ent >> mot;
  if (mot == "1")
  {
    // The four tensors must exist before values can be read into them; those already present are
    // kept and overwritten.
    Creation_def_mecanique();
    ent >> mot;
    // The labels of this optional part are checked, so a shift between writer and reader stops
    // here and does not load strains from the wrong place.
    KV_VERIF(mot == "eps_mecaBB_t:", "\n *** erreur en lecture de la deformation mecanique : on attendait "
                                         << "le mot cle: eps_mecaBB_t et on a lu  " << mot
                                         << "\n LoiContraintesPlanes::SaveResul_LoiContraintesPlanes::Lecture_base_info(...");
    eps_mecaBB_t->Lecture(ent);
    *eps_mecaBB = *eps_mecaBB_t;
    ent >> mot;
    KV_VERIF(mot == "eps_P_mecaBB_t:", "\n *** erreur en lecture de la deformation mecanique : on attendait "
                                           << "le mot cle: eps_P_mecaBB_t et on a lu  " << mot
                                           << "\n LoiContraintesPlanes::SaveResul_LoiContraintesPlanes::Lecture_base_info(...");
    eps_P_mecaBB_t->Lecture(ent);
    *eps_P_mecaBB = *eps_P_mecaBB_t;
  }
}
