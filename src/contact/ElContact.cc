/*
 * Carries one slave node and its master boundary through the increments in two sets of members,
 * the trial state at t+dt and the committed state at t. Construction copies the boundary, builds
 * the node table and takes an assembly layout from a shared pool. The boundary may be replaced
 * during an increment; TdtversT then commits the trial state, while TversTdt drops it. Both rely
 * on elfront and elfront_t being the same pointer as long as the boundary has not changed, a rule
 * that copying and destruction keep. The last methods give an explicit scheme a stiffness and a
 * time step.
 */
#include "contact/ElContact.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// These pools are lists because elements keep plain pointers to their entries: adding an entry to
// a std::list moves none of the others.
std::list<DdlElement> ElContact::list_Ddl_global;
std::list<Vecteur> ElContact::list_SM;
std::list<Mat_pleine> ElContact::list_raideur;
double ElContact::dep_max = 1.e15;
int ElContact::niveau_commentaire = 0;
Fonction_nD* ElContact::fct_pilotage_contact4 = nullptr;

// Only vectors of another dimension are resized, so calling this before each use costs a few
// comparisons. The interpolation values, the line and the plane of the work storage are not sized
// here.
void ElContact::Travail::Dimensionne(int dim)
{
  for (Coordonnee* c : {&X, &M, &deltaX, &F_N, &F_T, &F, &dep0, &vit, &F_frot, &M0, &F_essai, &F_frot_essai, &dep_rel,
                        &F_T_t})
    if (c->Dimension() != dim)
      c->Change_dim(dim);
}

// Leaves every boundary and node pointer null. Methods that read the boundary or the node, such as
// TdtversT or Affiche, need an element built on a real boundary.
ElContact::ElContact() : valeurs_penalisation(10, 0.) {}

ElContact::ElContact(const Front* elf, const Noeud* noe, Fct_nD_contact& fct_contact, const Front* elf_init,
                     int collant)
  : Mtdt(ParaGlob::Dimension()),
    M_noeud_tdt_avant_projection(ParaGlob::Dimension()),
    cas_collant(collant != 0),
    force_contact(ParaGlob::Dimension()),
    force_contact_t(ParaGlob::Dimension()),
    fct_nD_contact(fct_contact),
    valeurs_penalisation(10, 0.)
{
  // The const is dropped because the element writes to its node: Construction_TabNoeud adds
  // reaction unknowns to it.
  noeud = const_cast<Noeud*>(noe);
  noeud_t = noeud;
  if (elf == nullptr)
  {
    std::cout << "\n  bizarre !!! on cree un element de contact avec une frontiere nulle ??? "
              << "\n ElContact::ElContact (... ) " << std::endl;
    Sortie(1);
  }
  elfront = new Front(*elf);
  // Must come before Construction_TabNoeud, which sizes the master forces of t only while both
  // pointers are equal.
  elfront_t = elfront;
  if (elf_init != nullptr)
    elfront_initiale = new Front(*elf_init);
  Construction_TabNoeud();
  // Taken at once so that a roll back before the first commit finds a complete node table.
  tabNoeud_t = tabNoeud;
  w.Dimensionne(ParaGlob::Dimension());
}

// The boundaries are duplicated in the body, but the nodes, the pooled residual, matrix and
// layout, and the pilot functions are shared with the source: only their pointers are copied.
ElContact::ElContact(const ElContact& a)
  : actif(a.actif),
    actif_t(a.actif_t),
    energie_frottement(a.energie_frottement),
    energie_penalisation(a.energie_penalisation),
    noeud(a.noeud),
    noeud_t(a.noeud_t),
    tabNoeud(a.tabNoeud),
    tabNoeud_t(a.tabNoeud_t),
    num_zone_contact(a.num_zone_contact),
    positions_esclave(a.positions_esclave),
    nb_positions_esclave_t(a.nb_positions_esclave_t),
    nb_positions_esclave_tdt(a.nb_positions_esclave_tdt),
    indice_position_esclave_t(a.indice_position_esclave_t),
    indice_position_esclave_tdt(a.indice_position_esclave_tdt),
    Mtdt(a.Mtdt),
    Mt(a.Mt),
    M_creation(a.M_creation),
    point_de_t(a.point_de_t),
    M_noeud_tdt_avant_projection(a.M_noeud_tdt_avant_projection),
    esclave_place_apres_validation(a.esclave_place_apres_validation),
    phi_theta_0(a.phi_theta_0),
    glisse_tdt(a.glisse_tdt),
    ancre_tdt(a.ancre_tdt),
    phi_ancre_tdt(a.phi_ancre_tdt),
    ancre_meme_front(a.ancre_meme_front),
    sens_glissement(a.sens_glissement),
    cas_solide(a.cas_solide),
    cas_collant(a.cas_collant),
    lissage_normale(a.lissage_normale),
    nb_change_frontiere(a.nb_change_frontiere),
    residu(a.residu),
    raideur(a.raideur),
    ddlElement_assemblage(a.ddlElement_assemblage),
    tabNoeud_pour_assemblage(a.tabNoeud_pour_assemblage),
    force_contact(a.force_contact),
    force_contact_t(a.force_contact_t),
    force_appliquee(a.force_appliquee),
    force_appliquee_t(a.force_appliquee_t),
    a_appuye(a.a_appuye),
    F_N_max(a.F_N_max),
    F_T_max(a.F_T_max),
    F_N_max_t(a.F_N_max_t),
    F_T_max_t(a.F_T_max_t),
    tabForce_cont(a.tabForce_cont),
    tabForce_cont_t(a.tabForce_cont_t),
    N(a.N),
    dep_tangentiel(a.dep_tangentiel),
    nb_decol_t(a.nb_decol_t),
    nb_decol_tdt(a.nb_decol_tdt),
    gap_t(a.gap_t),
    gap_tdt(a.gap_tdt),
    dep_T_t(a.dep_T_t),
    dep_T_tdt(a.dep_T_tdt),
    nb_pene_t(a.nb_pene_t),
    nb_pene_tdt(a.nb_pene_tdt),
    mult_pene_t(a.mult_pene_t),
    mult_pene_tdt(a.mult_pene_tdt),
    mult_tang_t(a.mult_tang_t),
    mult_tang_tdt(a.mult_tang_tdt),
    penalisation(a.penalisation),
    penalisation_tangentielle(a.penalisation_tangentielle),
    penalisation_t(a.penalisation_t),
    penalisation_tangentielle_t(a.penalisation_tangentielle_t),
    fct_nD_contact(a.fct_nD_contact),
    valeurs_penalisation(a.valeurs_penalisation),
    indice_valeurs_penalisation(a.indice_valeurs_penalisation),
    type_trajectoire_t(a.type_trajectoire_t),
    type_trajectoire_tdt(a.type_trajectoire_tdt),
    liberation(a.liberation),
    tangente_prec(a.tangente_prec)
{
  // The boundary of t keeps its own copy when it differs from the one of t+dt, so that a
  // restored copy comes back on the boundary its node table of t was built on.
  if (a.elfront != nullptr)
    elfront = new Front(*a.elfront);
  // Equal pointers are part of the state: TdtversT, TversTdt and Libere compare them to know what
  // to delete. Two separate copies here would make the new element look as if its boundary had
  // changed during the increment.
  if (a.elfront_t == a.elfront)
    elfront_t = elfront;
  else if (a.elfront_t != nullptr)
    elfront_t = new Front(*a.elfront_t);
  if (a.elfront_initiale != nullptr)
    elfront_initiale = new Front(*a.elfront_initiale);
  w.Dimensionne(ParaGlob::Dimension());
}

// Exchanges ownership without copying a boundary, which lets the assignment work by copy and swap.
void ElContact::swap(ElContact& a) noexcept
{
  // Every member is exchanged; the work storage stays (it carries no state).
  std::swap(actif, a.actif);
  std::swap(actif_t, a.actif_t);
  std::swap(liberation, a.liberation);
  std::swap(tangente_prec, a.tangente_prec);
  // The two boundary pointers must travel together: exchanging one alone would leave two elements
  // owning the same Front, and their destructors would delete it twice.
  std::swap(elfront, a.elfront);
  std::swap(elfront_t, a.elfront_t);
  std::swap(noeud, a.noeud);
  std::swap(noeud_t, a.noeud_t);
  std::swap(tabNoeud, a.tabNoeud);
  std::swap(tabNoeud_t, a.tabNoeud_t);
  std::swap(num_zone_contact, a.num_zone_contact);
  std::swap(positions_esclave, a.positions_esclave);
  std::swap(nb_positions_esclave_t, a.nb_positions_esclave_t);
  std::swap(nb_positions_esclave_tdt, a.nb_positions_esclave_tdt);
  std::swap(indice_position_esclave_t, a.indice_position_esclave_t);
  std::swap(indice_position_esclave_tdt, a.indice_position_esclave_tdt);
  std::swap(Mtdt, a.Mtdt);
  std::swap(Mt, a.Mt);
  std::swap(M_creation, a.M_creation);
  std::swap(point_de_t, a.point_de_t);
  std::swap(M_noeud_tdt_avant_projection, a.M_noeud_tdt_avant_projection);
  std::swap(esclave_place_apres_validation, a.esclave_place_apres_validation);
  std::swap(phi_theta_0, a.phi_theta_0);
  std::swap(glisse_tdt, a.glisse_tdt);
  std::swap(ancre_tdt, a.ancre_tdt);
  std::swap(phi_ancre_tdt, a.phi_ancre_tdt);
  std::swap(ancre_meme_front, a.ancre_meme_front);
  std::swap(sens_glissement, a.sens_glissement);
  std::swap(elfront_initiale, a.elfront_initiale);
  std::swap(energie_frottement, a.energie_frottement);
  std::swap(energie_penalisation, a.energie_penalisation);
  std::swap(cas_solide, a.cas_solide);
  std::swap(cas_collant, a.cas_collant);
  std::swap(lissage_normale, a.lissage_normale);
  std::swap(nb_change_frontiere, a.nb_change_frontiere);
  // These pointers designate pool entries that no element owns, so exchanging them moves no
  // storage.
  std::swap(residu, a.residu);
  std::swap(raideur, a.raideur);
  std::swap(ddlElement_assemblage, a.ddlElement_assemblage);
  std::swap(tabNoeud_pour_assemblage, a.tabNoeud_pour_assemblage);
  std::swap(force_contact, a.force_contact);
  std::swap(force_contact_t, a.force_contact_t);
  std::swap(force_appliquee, a.force_appliquee);
  std::swap(force_appliquee_t, a.force_appliquee_t);
  std::swap(a_appuye, a.a_appuye);
  std::swap(F_N_max, a.F_N_max);
  std::swap(F_T_max, a.F_T_max);
  std::swap(F_N_max_t, a.F_N_max_t);
  std::swap(F_T_max_t, a.F_T_max_t);
  std::swap(tabForce_cont, a.tabForce_cont);
  std::swap(tabForce_cont_t, a.tabForce_cont_t);
  std::swap(N, a.N);
  std::swap(dep_tangentiel, a.dep_tangentiel);
  std::swap(nb_decol_t, a.nb_decol_t);
  std::swap(nb_decol_tdt, a.nb_decol_tdt);
  std::swap(gap_t, a.gap_t);
  std::swap(gap_tdt, a.gap_tdt);
  std::swap(dep_T_t, a.dep_T_t);
  std::swap(dep_T_tdt, a.dep_T_tdt);
  std::swap(nb_pene_t, a.nb_pene_t);
  std::swap(nb_pene_tdt, a.nb_pene_tdt);
  std::swap(mult_pene_t, a.mult_pene_t);
  std::swap(mult_pene_tdt, a.mult_pene_tdt);
  std::swap(mult_tang_t, a.mult_tang_t);
  std::swap(mult_tang_tdt, a.mult_tang_tdt);
  std::swap(penalisation, a.penalisation);
  std::swap(penalisation_tangentielle, a.penalisation_tangentielle);
  std::swap(penalisation_t, a.penalisation_t);
  std::swap(penalisation_tangentielle_t, a.penalisation_tangentielle_t);
  std::swap(fct_nD_contact, a.fct_nD_contact);
  std::swap(valeurs_penalisation, a.valeurs_penalisation);
  std::swap(indice_valeurs_penalisation, a.indice_valeurs_penalisation);
  std::swap(type_trajectoire_t, a.type_trajectoire_t);
  std::swap(type_trajectoire_tdt, a.type_trajectoire_tdt);
}

ElContact& ElContact::operator=(const ElContact& a)
{
  if (this != &a)
  {
    // The copy is complete before this element is touched: if an allocation throws, the element
    // keeps its former state.
    ElContact copie(a);
    swap(copie);
  }  // the former boundaries go with the copy
  return *this;
}

ElContact::~ElContact() { Libere(); }

// The boundary of t is deleted separately only when it differs from the current one. The pointers
// are then set to null, so a second call, or the destructor after an explicit call, deletes
// nothing twice. Nodes and pooled objects are left alone.
void ElContact::Libere()
{
  if (elfront != nullptr)
  {
    if (elfront_t != nullptr && elfront_t != elfront)
      delete elfront_t;
    delete elfront;
  }
  else if (elfront_t != nullptr)
    delete elfront_t;
  elfront = nullptr;
  elfront_t = nullptr;
  delete elfront_initiale;
  elfront_initiale = nullptr;
}

int ElContact::Recup_et_mise_a_jour_type_contact()
{
  // Types other than 4 are returned as they are; only type 4 is resolved further.
  const int ct = ParaAlgoControle::EnVigueur().ContactType();
  if (ct != 4)
    return ct;
  if (fct_pilotage_contact4 != nullptr)
  {
    const Tableau<double>* v = fct_pilotage_contact4->Valeur_pour_variables_globales();
    // The pilot function has priority over the iteration count and its first component decides by
    // exact comparison: 1 gives 41, 2 gives 42, and anything else, 1.5 for instance, stays at 4.
    const double x = (*v)(1);
    if (x == 1.0)
      return 41;
    if (x == 2.0)
      return 42;
    return 4;
  }
  const TypeQuelconque* q =
      ParaGlob::param == nullptr ? nullptr : ParaGlob::param->GrandeurGlobal(compteur_iteration_algo_global);
  if (q == nullptr)
  {
    std::cout << "\n *** pb ElContact::mise_a_jour_type_contact(... avec le cas contact 4  !! "
              << " la variable globale  " << Nom_GrandeurGlobale(compteur_iteration_algo_global)
              << ", n'est pas disponible, on ne peut pas continuer  " << std::endl;
    // The run has to end here, since q is dereferenced just below.
    Sortie(1);
  }
  const int c = static_cast<int>(q->GrandeurNumOrdre(1));
  // Without a pilot function the first iteration uses 4 and the following ones 41: a counter of 1
  // gives 4, a counter of 2 gives 41. Type 42 is reached only through the function.
  return c > 1 ? 41 : 4;
}

// The search compares the node count alone, which relies on the space dimension and the
// axisymmetry staying the same for the whole run. A count of 0 is valid and serves elements whose
// nodes are all fixed.
DdlElement* ElContact::Ddl_du_pool(int n)
{
  for (DdlElement& d : list_Ddl_global)
    if (d.NbNoeud() == n)
      return &d;
  const int dim = ParaGlob::Dimension();
  // In axisymmetry the last direction carries no unknown: in dimension 3 each node gets X1 and X2
  // only.
  const int dp = ParaGlob::AxiSymetrie() ? dim - 1 : dim;
  list_Ddl_global.emplace_front(n, dp);
  DdlElement& d = list_Ddl_global.front();
  for (int r = 1; r <= n; r++)
    for (int k = 1; k <= dp; k++)
      d.Change_Enum(r, k, static_cast<Enum_ddl>(X1 + k - 1));
  return &d;
}

// Needs elfront and noeud to be set. It runs at construction and again after each change of
// boundary, so what it adds to the nodes is guarded against being added twice.
void ElContact::Construction_TabNoeud()
{
  const Tableau<Noeud*>& tab_front = elfront->Eleme()->TabNoeud();
  const int n = tab_front.Taille();
  // The slave takes entry 1, so master node r of the boundary is entry r + 1. This shift recurs
  // wherever the table is used with the interpolation values or with tabForce_cont, which are
  // numbered from the first master node.
  tabNoeud.Change_taille(n + 1);
  tabNoeud(1) = noeud;
  for (int r = 1; r <= n; r++)
    tabNoeud(r + 1) = tab_front(r);
  const int dim = ParaGlob::Dimension();
  Tableau<Ddl> reactions(dim);
  for (int i = 1; i <= dim; i++)
    reactions(i) = Ddl(static_cast<Enum_ddl>(R_X1 + i - 1), 0., LISIBLE_FIXE);
  const Tableau<Ddl_enum_etendu>& fn_ft = Ddl_enum_etendu::Tab_FN_FT();
  for (int r = 1; r <= n + 1; r++)
  {
    Noeud* noe = tabNoeud(r);
    // Only the first reaction is tested: a node that has R_X1 is taken to have them all, since
    // they are added as one group.
    if (!noe->Existe_ici(R_X1))
      noe->PlusTabDdl(reactions);
    for (int k = 1; k <= 2; k++)
      if (!noe->Existe_ici_ddlEtendu(fn_ft(k)))
        noe->AjoutUnDdl_etendu(fn_ft(k));
  }
  tabForce_cont.Change_taille(n);
  for (int r = 1; r <= n; r++)
    tabForce_cont(r) = Coordonnee(dim);
  // the forces of t go with the boundary of t: a change of boundary during the increment
  // leaves them as they are, for a return to t
  if (elfront_t == elfront)
  {
    tabForce_cont_t.Change_taille(n);
    for (int r = 1; r <= n; r++)
      tabForce_cont_t(r) = Coordonnee(dim);
  }
  // The full layout and table are set before the fixed nodes are sorted out. The method called
  // next returns early when the sizes already agree, and without this reset it could keep nodes of
  // the former boundary.
  ddlElement_assemblage = Ddl_du_pool(n + 1);
  tabNoeud_pour_assemblage = tabNoeud;
  Mise_a_jour_ddlelement_cas_solide_assemblage();
}

// A side whose nodes all have fixed positions contributes no unknown, so it is left out of the
// assembly. The slave node and the master nodes are judged as two blocks: one free master node
// keeps the whole master side.
void ElContact::Mise_a_jour_ddlelement_cas_solide_assemblage()
{
  const int dim = ParaGlob::Dimension();
  // A node counts as fixed only when its position is fixed in every space direction; one free
  // direction makes it free.
  auto fixe = [dim](const Noeud* noe) {
    for (int i = 1; i <= dim; i++)
      if (!noe->Ddl_fixe(static_cast<Enum_ddl>(X1 + i - 1)))
        return false;
    return true;
  };
  const int nbn = tabNoeud.Taille();
  const bool esclave_fixe = fixe(tabNoeud(1));
  bool maitre_fixe = true;
  for (int r = 2; r <= nbn && maitre_fixe; r++)
    maitre_fixe = fixe(tabNoeud(r));
  // m is the number of nodes assembled. For a slave against a boundary of two nodes (nbn = 3) it
  // is 3 when both sides are free, 1 with a fixed master, 2 with a fixed slave and 0 when
  // everything is fixed.
  int m = nbn;
  if (!esclave_fixe && !maitre_fixe)
    cas_solide = 0;
  else if (!esclave_fixe)
  {
    cas_solide = 1;
    m = 1;
  }
  else if (!maitre_fixe)
  {
    cas_solide = 2;
    m = nbn - 1;
  }
  else
  {
    cas_solide = 3;
    m = 0;
  }
  if (ddlElement_assemblage != nullptr && ddlElement_assemblage->NbNoeud() == m &&
      tabNoeud_pour_assemblage.Taille() == m)
    return;
  ddlElement_assemblage = Ddl_du_pool(m);
  tabNoeud_pour_assemblage.Change_taille(m);
  switch (cas_solide)
  {
    case 0: tabNoeud_pour_assemblage = tabNoeud; break;
    case 1: tabNoeud_pour_assemblage(1) = tabNoeud(1); break;
    case 2:
      // The slave is dropped, so the master nodes move down by one: entry 2 of the full table
      // becomes entry 1.
      for (int r = 2; r <= nbn; r++)
        tabNoeud_pour_assemblage(r - 1) = tabNoeud(r);
      break;
    default: break;
  }
}

void ElContact::Change_frontiere(const Front& f)
{
  // The copy is made before the delete, so f may be the current boundary itself.
  Front* nouveau = new Front(f);
  // The first change of an increment finds both pointers equal and keeps the boundary for a return
  // to t. A second change deletes only the intermediate one.
  if (elfront != elfront_t)
    delete elfront;
  elfront = nouveau;
  Construction_TabNoeud();
  nb_change_frontiere++;
}

void ElContact::Met_actif()
{
  actif++;
  nb_decol_tdt = 0;
  if (Permet_affichage() > 2)
  {
    std::cout << "\n       -- ElContact::Met_actif()  -> activation du contact: ";
    Affiche(1);
  }
}

void ElContact::Met_Inactif()
{
  // The count of activations is lost here: a later Met_actif starts again from 1, unless TversTdt
  // gives back the value of t.
  actif = 0;
  nb_decol_tdt = 0;
  if (Permet_affichage() > 2)
  {
    std::cout << "\n       -- ElContact::Met_Inactif() -> inactivation du contact: ";
    Affiche(1);
  }
}

bool ElContact::MemeOrigine(const ElContact& a) const
{
  return elfront->MemeOrigine(*a.elfront) && noeud->Num_noeud() == a.noeud->Num_noeud() &&
         noeud->Num_Mail() == a.noeud->Num_Mail() && num_zone_contact == a.num_zone_contact;
}

void ElContact::Change_dep_max(const double& d) { dep_max = d * ParaAlgoControle::EnVigueur().FacPourRayonAccostage(); }

void ElContact::Mise_a_jour_niveau_commentaire()
{
  niveau_commentaire = ParaAlgoControle::EnVigueur().Niveau_commentaire_contact();
}

double ElContact::Valeur_pilotee(Fonction_nD* f, double parametre) const
{
  return f == nullptr ? parametre : Valeur_fct_nD(f);
}

int ElContact::Permet_affichage() const
{
  // The element's own function comes first, then the level common to the contact elements, then
  // the general one. A common level of 0 means not set and falls through, whereas a function value
  // of 0 is returned as it is. The value is truncated: 2.9 gives 2.
  if (fct_nD_contact.fct_niveau_commentaire != nullptr)
    return static_cast<int>(Valeur_fct_nD(fct_nD_contact.fct_niveau_commentaire));
  if (niveau_commentaire != 0)
    return niveau_commentaire;
  return ParaGlob::NiveauImpression();
}

void ElContact::Affiche(int cas) const
{
  if (cas == 2 && Permet_affichage() <= 5)
    return;
  if (cas == 1 || cas == 2)
  {
    std::cout << (cas == 1 ? "el contact: noe " : "\n el contact: noe ") << noeud->Num_noeud() << " mail. "
              << noeud->Num_Mail() << " avec front:";
    if (elfront->Angle_mort())
      std::cout << "(angle mort)";
    if (lissage_normale)
      std::cout << " (lissage N) ";
    if (actif == 0)
      std::cout << " (inactif) ";
    std::cout << elfront->Num_frontiere() << " de l'EF " << elfront->PtEI()->Num_elt_const() << " du mail. "
              << elfront->PtEI()->Num_maillage() << std::flush;
    if (Permet_affichage() > 6 && elfront->TabMitoyen() != nullptr)
      for (int i = 1; i <= elfront->TabMitoyen()->Taille(); i++)
        std::cout << " ele_mitoy: " << (*elfront->TabMitoyen())(i)->PtEI()->Num_elt_const() << " du mail. "
                  << (*elfront->TabMitoyen())(i)->PtEI()->Num_maillage();
    return;
  }
  std::cout << "\n element de contact ";
  if (actif == 0)
    std::cout << " Inactif ! ";
  if (lissage_normale)
    std::cout << " (lissage N) ";
  std::cout << " constitue du noeud " << noeud->Num_noeud() << " du maillage " << noeud->Num_Mail()
            << ", et de l'element de frontiere suivant: ";
  elfront->Affiche(0);
  std::cout << "\n F_contact_noeud: " << force_contact << "\n F_contact_facette: " << tabForce_cont
            << "\n norme_F_N: " << F_N_max << ", norme_F_T: " << F_T_max << "\n normale: " << N
            << " dep_tangentiel: " << dep_tangentiel << "\n num_zone_contact " << num_zone_contact
            << ", Mtdt: " << Mtdt << ", M_noeud_tdt_avant_projection " << M_noeud_tdt_avant_projection
            << ", energie_frottement= " << energie_frottement << ", energie_penalisation= " << energie_penalisation
            << ", cas_solide= " << cas_solide << ", cas_collant= " << (cas_collant ? 1 : 0)
            << ", nb_decol_tdt= " << nb_decol_tdt << ", gap_tdt= " << gap_tdt << ", dep_T_tdt= " << dep_T_tdt
            << ", nb_pene_tdt= " << nb_pene_tdt << ", mult_pene_tdt= " << mult_pene_tdt
            << ", mult_tang_tdt= " << mult_tang_tdt << ", penalisation= " << penalisation
            << ", penalisation_tangentielle= " << penalisation_tangentielle
            << ", type_trajectoire_tdt= " << type_trajectoire_tdt;
  if (Permet_affichage() > 2)
  {
    auto nom = [](const Fonction_nD* f) { return f == nullptr ? std::string(" NULL ") : f->NomFonction(); };
    const Fct_nD_contact& f = fct_nD_contact;
    std::cout << "\n fct_nD_penalisationPenetration: " << nom(f.fct_nD_penalisationPenetration)
              << "\n fct_nD_penetration_contact_maxi: " << nom(f.fct_nD_penetration_contact_maxi)
              << "\n fct_nD_penetration_borne_regularisation: " << nom(f.fct_nD_penetration_borne_regularisation)
              << "\n fct_nD_force_contact_noeud_maxi: " << nom(f.fct_nD_force_contact_noeud_maxi)
              << "\n fct_nD_penalisationTangentielle: " << nom(f.fct_nD_penalisationTangentielle)
              << "\n fct_nD_tangentielle_contact_maxi: " << nom(f.fct_nD_tangentielle_contact_maxi)
              << "\n fct_nD_tangentielle_borne_regularisation: " << nom(f.fct_nD_tangentielle_borne_regularisation)
              << "\n fct_nD_force_tangentielle_noeud_maxi: " << nom(f.fct_nD_force_tangentielle_noeud_maxi)
              << "\n fct_niveau_commentaire: " << nom(f.fct_niveau_commentaire);
  }
}

const Coordonnee& ElContact::Force_exercee() const
{
  // The result is a reference, so the zero vectors must outlive the call. They are indexed by
  // dimension, 0 to 3; a larger dimension falls back on the stored force.
  static const Coordonnee zeros[4] = {Coordonnee(), Coordonnee(1), Coordonnee(2), Coordonnee(3)};
  const int d = force_contact.Dimension();
  return (force_appliquee || d > 3) ? force_contact : zeros[d];
}

// Called once an increment is kept. Values at t+dt stay in place and become the starting point of
// the next increment.
void ElContact::TdtversT()
{
  esclave_place_apres_validation = false;
  sens_glissement.Raz();
  if (glisse_tdt)
  {
    // the node slid: its anchor goes where the sticking spring gives the cone's force
    if (ancre_meme_front)
      phi_theta_0 = phi_ancre_tdt;
    else if (elfront->Eleme()->TypeFrontiere() != "FrontPointF")
    {
      // onto the boundary the node lies on now: a copy of it is projected, so that the
      // projection state the contact element reads stays that of its contact point (the
      // local coordinates are kept even a little outside the boundary)
      Front* f = new Front(*elfront);
      Coordonnee P(ancre_tdt.Dimension());
      f->Eleme()->Projection_normale(ancre_tdt, P);
      phi_theta_0 = f->Eleme()->Phi();
      // Replaced together with phi_theta_0: the shape values have a meaning only on the boundary
      // they were computed on.
      delete elfront_initiale;
      elfront_initiale = f;
    }
    // Cleared so that the same slip does not move the anchor again at the next commit.
    glisse_tdt = false;
  }
  // An element that has no contact point yet keeps Mt as it was; its dimension tells whether a
  // point of t exists.
  if (Mtdt.Dimension() != 0)
    Mt = Mtdt;
  point_de_t = Mt.Dimension() != 0;
  gap_t = gap_tdt;
  // Must follow the update of gap_t: the next increment compares its first tangent with the gap
  // just committed.
  tangente_prec = Tangente_precedente{gap_t, false};
  liberation.dissipe_t = liberation.dissipe_tdt;
  liberation.tangentielle_t = liberation.tangentielle_tdt;
  liberation.prise = false;
  nb_pene_t = nb_pene_tdt;
  dep_T_t = dep_T_tdt;
  mult_pene_t = mult_pene_tdt;
  mult_tang_t = mult_tang_tdt;
  type_trajectoire_t = type_trajectoire_tdt;
  nb_decol_t = nb_decol_tdt;
  nb_positions_esclave_t = nb_positions_esclave_tdt;
  indice_position_esclave_t = indice_position_esclave_tdt;
  actif_t = actif;
  force_contact_t = force_contact;
  force_appliquee_t = force_appliquee;
  tabForce_cont_t = tabForce_cont;
  F_N_max_t = F_N_max;
  F_T_max_t = F_T_max;
  penalisation_t = penalisation;
  penalisation_tangentielle_t = penalisation_tangentielle;
  noeud_t = noeud;
  tabNoeud_t = tabNoeud;
  if (elfront_t != elfront)
  {
    // The former boundary of t is no longer needed once its node table and forces have been
    // replaced above. Afterwards the two pointers are equal again.
    delete elfront_t;
    elfront_t = elfront;
  }
  // Saves the projection of the committed state, which Retour_etat_garde gives back later.
  elfront->Eleme()->Garde_projection();
  nb_change_frontiere = 0;
}

void ElContact::TversTdt()
{
  esclave_place_apres_validation = false;
  sens_glissement.Raz();
  // The abandoned try must not move the anchor at the next commit. The anchor itself needs no
  // restoring, as the commit is what moves it.
  glisse_tdt = false;
  // Before any commit Mt is empty and Mtdt keeps the point of the try; Retour_etat_garde replaces
  // it by the creation point when one was saved.
  if (Mt.Dimension() != 0)
    Mtdt = Mt;
  point_de_t = Mt.Dimension() != 0;
  gap_tdt = gap_t;
  tangente_prec = Tangente_precedente{gap_t, false};
  liberation.dissipe_tdt = liberation.dissipe_t;
  liberation.tangentielle_tdt = liberation.tangentielle_t;
  liberation.force = false;
  liberation.prise = false;
  nb_pene_tdt = nb_pene_t;
  dep_T_tdt = dep_T_t;
  mult_pene_tdt = mult_pene_t;
  mult_tang_tdt = mult_tang_t;
  type_trajectoire_tdt = type_trajectoire_t;
  nb_decol_tdt = nb_decol_t;
  nb_positions_esclave_tdt = nb_positions_esclave_t;
  indice_position_esclave_tdt = indice_position_esclave_t;
  // Undoes activations and releases made during the try, including an element set inactive in it.
  actif = actif_t;
  force_contact = force_contact_t;
  force_appliquee = force_appliquee_t;
  tabForce_cont = tabForce_cont_t;
  F_N_max = F_N_max_t;
  F_T_max = F_T_max_t;
  penalisation = penalisation_t;
  penalisation_tangentielle = penalisation_tangentielle_t;
  noeud = noeud_t;
  tabNoeud = tabNoeud_t;
  if (elfront != elfront_t)
  {
    // Only the boundary adopted during the try is deleted; that of t was kept by Change_frontiere
    // and becomes current again.
    delete elfront;
    elfront = elfront_t;
    // The layout follows the restored node table.
    ddlElement_assemblage = Ddl_du_pool(tabNoeud.Taille());
    // Set back to the full table first, as in Construction_TabNoeud, so that the sizes compared
    // next belong to the restored boundary.
    tabNoeud_pour_assemblage = tabNoeud;
    Mise_a_jour_ddlelement_cas_solide_assemblage();
  }
  nb_change_frontiere = 0;
}

void ElContact::Garde_etat_de_creation()
{
  // Taken before the first commit, while Mt may still be empty: this is then the only point an
  // abandoned calculation can return to.
  M_creation = Mtdt;
  elfront->Eleme()->Garde_projection();
}

void ElContact::Retour_etat_garde()
{
  // Once a commit has filled Mt, TversTdt has already restored the point, so only an element never
  // committed takes its creation point.
  if (Mt.Dimension() == 0 && M_creation.Dimension() != 0)
    Mtdt = M_creation;
  elfront->Eleme()->Reprend_projection();
}

double ElContact::Raideur_pas_critique()
{
  const int ct = Recup_et_mise_a_jour_type_contact();
  // Inactive elements and the contact types without a penalty spring add no stiffness.
  if (actif == 0 || !(ct == 2 || ct == 4 || ct == 41 || ct == 42))
    return 0.;
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int dim = ParaGlob::Dimension();
  w.Dimensionne(dim);
  // F_T of the work storage is borrowed for the normal. This call therefore overwrites F_T, M and
  // phi, and nothing kept there by an earlier computation survives it.
  Coordonnee& n = w.F_T;
  RecupInfo(n, w.M, w.phi, false);
  const Coordonnee& X = *noeud->Coord2();
  double g = 0.;
  // Signed gap along the unit normal: positive when the node is off the face, negative when it has
  // gone in.
  for (int i = 1; i <= dim; i++)
    g += n(i) * (X(i) - w.M(i));
  // the touch: the gap within the rounding of the positions and of their projection
  double x = elfront->Eleme()->MaxDiagonale_tdt();
  for (int i = 1; i <= dim; i++)
    x = std::max(x, std::abs(X(i)));
  // The tolerance grows with the largest length or coordinate: for a face of diagonal 2 near the
  // origin it is 200 times eps_machine, and at coordinate 1000 it is 100000 times. A fixed
  // tolerance would decide touches differently according to the position in space.
  const double arrondi = 100. * ConstMath::eps_machine * x;
  // a glued node is held whatever the sign of its gap
  if (g > arrondi && !cas_collant)
    return 0.;
  // a node at the touch that leaves the face takes no spring
  if (!cas_collant && g >= -arrondi && noeud->Existe_ici(V1) && w.phi.Taille() == tabNoeud.Taille() - 1)
  {
    const int dp = ParaGlob::AxiSymetrie() ? dim - 1 : dim;
    // Normal velocity of the slave relative to the face, the master nodes counting by their shares
    // phi. A master node without this velocity unknown counts as at rest. The size test above
    // keeps phi(r - 1) within its bounds.
    double vn = 0.;
    for (int i = 1; i <= dp; i++)
    {
      const Enum_ddl v = static_cast<Enum_ddl>(V1 + i - 1);
      double vi = noeud->Valeur_t(v);
      for (int r = 2; r <= tabNoeud.Taille(); r++)
        if (tabNoeud(r)->Existe_ici(v))
          vi -= w.phi(r - 1) * tabNoeud(r)->Valeur_t(v);
      vn += n(i) * vi;
    }
    // A strictly positive value means the node is moving off; one at rest against the face, or
    // approaching it, keeps its spring.
    if (vn > 0.)
      return 0.;
  }
  // A factor already computed is reused as it is; what follows serves only while none is
  // available.
  if (penalisation > 0.)
    return penalisation;
  // made since its last computation: the full factor, its regularisation left out
  const double P = Valeur_pilotee(fct_nD_contact.fct_nD_penalisationPenetration, pa.PenalisationPenetrationContact());
  const int t = pa.TypeCalculPenalisationPenetration();
  if (t == 0 || t == 1)
    return P;
  if (t == 3)
    return P * std::pow(1.2, 2. * nb_pene_tdt);
  const double G = Facteur_geometrique(false, true);
  // For types 4 and 8 the multiplier can only raise the factor: 3 gives 3 G P, while 0.5 counts as
  // 1 and gives G P.
  return (t == 4 || t == 8) ? std::max(1., mult_pene_tdt) * G * P : G * P;
}

// Shortens the step in the ratio of the allowed penetration to the present one. With b = -0.01, a
// gap of -0.04 and a step of 0.001, it proposes 0.00025.
double ElContact::Pas_de_temps_ideal() const
{
  const double dt = ParaAlgoControle::Variables_de_temps().IncreTempsCourant();
  const double b = Valeur_pilotee(fct_nD_contact.fct_nD_penetration_borne_regularisation,
                                  ParaAlgoControle::EnVigueur().Penetration_borne_regularisation());
  const int ct = Recup_et_mise_a_jour_type_contact();
  // Serves as a mark for no proposal and is turned into 0 at the end, the value callers read as
  // none.
  double resu = ConstMath::tresgrand;
  // The strict comparison with -|b| also ensures that gap_tdt is not zero in the division. Only a
  // negative b and a penetration deeper than |b| lead to a proposal, so the ratio is below 1.
  if (actif != 0 && b < 0. && (ct == 2 || ct == 4 || ct == 41 || ct == 42) && gap_tdt < -std::abs(b))
    resu = std::abs(b / gap_tdt) * dt;
  return resu == ConstMath::tresgrand ? 0. : resu;
}
