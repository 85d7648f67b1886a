/*
 * Keeps the contact elements of the computation, the tables that lead to them, and the reports
 * drawn from them. liste_contacts holds the elements by value; tesN_encontact (per mesh, then per
 * slave node) and contacts_nouveaux hold iterators into it, and listContact holds plain addresses.
 * Insere and Efface update the list and the iterator tables together, while listContact changes
 * only through Synchronise, which therefore has to follow them before listContact is read. The
 * extreme values come from the active elements, and the reaction printouts from reactions_contact.
 */
#include "contact/LesContacts.h"

#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// Static members: all LesContacts objects share these three tables, so the copy constructor has
// nothing to do for them.
Tableau<const TypeQuelconque*> LesContacts::tqi_const_fct_nD_niveau_commentaire;
Tableau<TypeQuelconque*> LesContacts::tqi_fct_nD_niveau_commentaire;
Tableau<int> LesContacts::t_num_ordre_fct_nD_niveau_commentaire;

namespace
{
// The integer value of a quantity holding a Grandeur_scalaire_entier.
int* Valeur_entiere(TypeQuelconque& q)
{
  // The cast is unchecked: q must really hold a Grandeur_scalaire_entier. The returned pointer
  // designates storage inside q, so it lives no longer than the quantity.
  return static_cast<Grandeur_scalaire_entier*>(q.Grandeur_pointee())->ConteneurEntier();
}
}  // namespace

// One push_back and one push_front leave NUM_ELEMENT at the front and NUM_NOEUD at the back. The
// two pointers rely on that order to reach the right quantity, and so does the copy constructor.
LesContacts::LesContacts()
{
  const Grandeur_scalaire_entier zero;
  grandeurs_courantes.push_back(TypeQuelconque(NUM_NOEUD, X1, zero));
  grandeurs_courantes.push_front(TypeQuelconque(NUM_ELEMENT, EPS11, zero));
  num_element_courant = Valeur_entiere(grandeurs_courantes.front());
  num_noeud_courant = Valeur_entiere(grandeurs_courantes.back());
}

// Values are copied by the initialiser list. Members that point into the object itself (the two
// current-number pointers, the iterator tables, listContact) are rebuilt in the body, since a
// plain copy would still designate a's storage.
LesContacts::LesContacts(const LesContacts& a)
  : tempsContact(a.tempsContact),
    init_contact_fait(a.init_contact_fait),
    conditions_lineaires(a.conditions_lineaires),
    conditions_marquees(a.conditions_marquees),
    zones_lues(a.zones_lues),
    origines_zones(a.origines_zones),
    lissage_zone(a.lissage_zone),
    nb_maillages_auto_contact(a.nb_maillages_auto_contact),
    couples_solide_deformable(a.couples_solide_deformable),
    registre_fct_nD(a.registre_fct_nD),
    fonctions_pilotage(a.fonctions_pilotage),
    fonction_niveau_commentaire(a.fonction_niveau_commentaire),
    grandeurs_courantes(a.grandeurs_courantes),
    liste_contacts(a.liste_contacts),
    contacts_effaces(a.contacts_effaces),
    nb_contact_actif(a.nb_contact_actif),
    reactions_contact(a.reactions_contact),
    reactions_contact_t(a.reactions_contact_t),
    relations_connexion(a.relations_connexion),
    elements_porteurs(a.elements_porteurs),
    elements_des_noeuds(a.elements_des_noeuds),
    fronts_maitres(a.fronts_maitres),
    noeuds_esclaves(a.noeuds_esclaves),
    code_collage(a.code_collage),
    noeuds_relaches(a.noeuds_relaches),
    noeuds_relaches_t(a.noeuds_relaches_t),
    relaches_hors_marge(a.relaches_hors_marge),
    relaches_hors_marge_t(a.relaches_hors_marge_t),
    perdus_increment(a.perdus_increment),
    noeuds_repris(a.noeuds_repris),
    repris_increment(a.repris_increment),
    nb_maillages_esclaves(a.nb_maillages_esclaves),
    nb_maillages_maitres(a.nb_maillages_maitres),
    noms_maillages(a.noms_maillages)
{
  // Taken from the copy's own quantities; a's pointers would make both objects write the same
  // numbers.
  num_element_courant = Valeur_entiere(grandeurs_courantes.front());
  num_noeud_courant = Valeur_entiere(grandeurs_courantes.back());
  // the iterator lists designate the copy's own elements, at the same positions
  tesN_encontact.Change_taille(a.tesN_encontact.Taille());
  // Translates the address of an element of a into the iterator of its twin. Both lists are walked
  // in step, which is enough because copying a list keeps its order and length.
  std::map<const ElContact*, Iter> correspondance;
  Iter j = liste_contacts.begin();
  for (auto i = a.liste_contacts.begin(); i != a.liste_contacts.end(); ++i, ++j)
    correspondance[&*i] = j;
  for (int m = 1; m <= a.tesN_encontact.Taille(); ++m)
    for (const auto& p : a.tesN_encontact(m))
    {
      // The index operator creates the node's list on first use, and push_back then keeps the
      // iterators in the order they have in a.
      std::list<Iter>& l = tesN_encontact(m)[p.first];
      for (const Iter& it : p.second)
        l.push_back(correspondance[&*it]);
    }
  // Same translation. It assumes that each iterator of a designates an element still in
  // a.liste_contacts, as Efface ensures by removing it from both tables first.
  for (const Iter& it : a.contacts_nouveaux)
    contacts_nouveaux.push_back(correspondance[&*it]);
  Synchronise();
}

LesContacts::~LesContacts() = default;

// With no zone read, the count is 1 and not 0.
int LesContacts::Nb_zones() const { return zones_lues.empty() ? 1 : static_cast<int>(zones_lues.size()); }

// Rebuilds the address table from scratch, in list order. Inserting into a std::list does not move
// the other elements, so addresses already taken stay good, but a new element is absent until the
// next call and an erased one leaves a dangling address.
void LesContacts::Synchronise()
{
  listContact.clear();
  for (ElContact& e : liste_contacts)
    listContact.push_back(&e);
}

// Returns null when the mesh number is outside the table or the node has no contact element. The
// const_cast only serves to match the key type of the map; the node is not modified. The pointer
// designates the list inside the map, so it dies when Efface removes the node's entry.
std::list<LesContacts::Iter>* LesContacts::Liste_du_noeud(const Noeud* n)
{
  const int m = n->Num_Mail();
  if (m < 1 || m > tesN_encontact.Taille())
    return nullptr;
  auto p = tesN_encontact(m).find(const_cast<Noeud*>(n));
  return p == tesN_encontact(m).end() ? nullptr : &p->second;
}

// Stores a copy of e and registers its iterator under the slave node and among the new contacts.
// All three insertions are at the front, so the latest element is met first.
// Garde_etat_de_creation is called on the stored copy, not on e.
LesContacts::Iter LesContacts::Insere(const ElContact& e)
{
  liste_contacts.push_front(e);
  const Iter it = liste_contacts.begin();
  const Noeud* n = it->Const_Esclave();
  const int m = n->Num_Mail();
  // Mesh numbers index the table from 1, and it only grows here: with a size of 1, a node of mesh
  // 3 brings it to 3.
  if (m > tesN_encontact.Taille())
    tesN_encontact.Change_taille(m);
  tesN_encontact(m)[const_cast<Noeud*>(n)].push_front(it);
  contacts_nouveaux.push_front(it);
  it->Garde_etat_de_creation();
  return it;
}

// Removes the element and returns the iterator that follows it, so a loop over liste_contacts must
// go on from the returned value, the one passed in being invalid afterwards. The references to the
// element are dropped before the element itself, because comparing or dereferencing the iterator
// needs it alive.
LesContacts::Iter LesContacts::Efface(Iter it, const char* appelant)
{
  const Noeud* n = it->Const_Esclave();
  std::list<Iter>* l = Liste_du_noeud(n);
  if (l == nullptr)
  {
    std::cout << "\n*** Erreur : on ne trouve pas la liste d'element en contact avec le noeud esclave "
              << n->Num_noeud() << " du maillage " << n->Num_Mail() << " la suite n'est pas possible " << appelant;
    tempsContact.Arret_du_comptage();
    Sortie(1);
  }
  // A node left without elements loses its map entry, so a node is a key only while it is in
  // contact. After that erase, l no longer designates anything.
  l->remove(it);
  if (l->empty())
    tesN_encontact(n->Num_Mail()).erase(const_cast<Noeud*>(n));
  // an element created during the increment did not exist at t: no copy to restore
  bool nouveau = false;
  for (auto k = contacts_nouveaux.begin(); k != contacts_nouveaux.end(); ++k)
    if (*k == it)
    {
      // Erasing invalidates k, hence the immediate exit; Insere registers an element once, so
      // there is no second match to look for.
      contacts_nouveaux.erase(k);
      nouveau = true;
      break;
    }
  if (!nouveau)
    contacts_effaces.push_front(*it);
  return liste_contacts.erase(it);
}

// An element of the same origin has the same slave node: it is among that node's elements,
// so the search does not scan the whole list for each element it creates.
ElContact* LesContacts::Element_contact_deja_present(const ElContact& e)
{
  const std::list<Iter>* l = Liste_du_noeud(e.Const_Esclave());
  if (l != nullptr)
    for (const Iter& x : *l)
      if (x->MemeOrigine(e))
        return &*x;
  return nullptr;
}

// Variant for an element already in the list: it is skipped by iterator comparison, otherwise it
// would match itself. Null means that no other element has the same origin.
ElContact* LesContacts::Element_contact_deja_present(const Iter& it)
{
  const std::list<Iter>* l = Liste_du_noeud(it->Const_Esclave());
  if (l != nullptr)
    for (const Iter& x : *l)
      if (x != it && x->MemeOrigine(*it))
        return &*x;
  return nullptr;
}

// Answers from the table of elements per node instead of going through the nodes of e, comparing
// elements by address. A different mesh, a number out of range or a mesh without a table all give
// false.
bool LesContacts::Element_contient_noeud(const Element* e, const Noeud* n) const
{
  const int m = n->Num_Mail();
  if (e->Num_maillage() != m || m < 1 || m > elements_des_noeuds.Taille() || elements_des_noeuds(m) == nullptr)
    return false;
  const Tableau<List_io<Element*> >& t = *elements_des_noeuds(m);
  const int k = n->Num_noeud();
  if (k < 1 || k > t.Taille())
    return false;
  for (const Element* x : t(k))
    if (x == e)
      return true;
  return false;
}

int LesContacts::Permet_affichage() const { return Permet_affichage(nullptr); }

// Recounts the whole list. Insere and Efface do not touch nb_contact_actif, so the stored value is
// only as recent as the last call.
int LesContacts::Calcul_Nb_contact_actif()
{
  nb_contact_actif = 0;
  for (const ElContact& e : liste_contacts)
    if (e.Actif() != 0)
      nb_contact_actif++;
  return nb_contact_actif;
}

LesContacts::Extremes LesContacts::Forces_contact_maxi(bool affiche) const
{
  Extremes e;
  const ElContact *emin = nullptr, *emax = nullptr, *etmax = nullptr;
  for (const ElContact& c : liste_contacts)
  {
    // Inactive elements do not take part in the extremes.
    if (c.Actif() == 0)
      continue;
    const double fn = c.F_N_MAX(), ft = c.F_T_MAX();
    if (fn < e.normal_mini)
      e.normal_mini = fn, emin = &c;
    if (fn > e.normal_maxi)
      e.normal_maxi = fn, emax = &c;
    if (ft > e.tangent_maxi)
      e.tangent_maxi = ft, etmax = &c;
  }
  // Two ways to get the summary: a request through affiche with a general level above 2, or a
  // contact level above 3 whatever affiche says. The detail of the extreme elements depends on the
  // contact level alone: 4 to 6 prints them with case 1, 7 and above with case 0.
  const int niveau = Permet_affichage();
  if ((affiche && ParaGlob::NiveauImpression() > 2) || niveau > 3)
    std::cout << "\n contact: reaction ==>  F_N => [" << e.normal_mini << " : " << e.normal_maxi << "]"
              << ", F_T max = " << e.tangent_maxi;
  if (niveau > 3)
  {
    const int cas = niveau > 6 ? 0 : 1;
    // The pointer stays null when no active element went beyond the starting value, so each one is
    // tested before use.
    if (emin != nullptr)
      std::cout << "\n mini F_N : ", emin->Affiche(cas);
    if (emax != nullptr)
      std::cout << "\n maxi F_N : ", emax->Affiche(cas);
    if (etmax != nullptr)
      std::cout << "\n maxi F_T : ", etmax->Affiche(cas);
    std::cout << "\n ";
  }
  return e;
}

LesContacts::Extremes LesContacts::Gap_contact_maxi(bool affiche) const
{
  // The bounds start at 0, so the intervals always contain 0: active gaps of 0.2 and 0.5 give
  // gnmin = 0 and gnmax = 0.5, with e1 still null and no minimum element printed.
  double gnmin = 0., gnmax = 0., gtmin = 0., gtmax = 0.;
  const ElContact *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr;
  for (const ElContact& c : liste_contacts)
  {
    if (c.Actif() == 0)
      continue;
    const double g = c.Gaptdt(), t = c.Dep_T_tdt();
    if (g > gnmax)
      gnmax = g, e2 = &c;
    if (g < gnmin)
      gnmin = g, e1 = &c;
    if (t > gtmax)
      gtmax = t, e4 = &c;
    if (t < gtmin)
      gtmin = t, e3 = &c;
  }
  const int niveau = Permet_affichage();
  if ((affiche && ParaGlob::NiveauImpression() > 2) || niveau > 3)
    std::cout << ", [" << gnmin << " <= gap_N <= " << gnmax << "], [" << gtmin << " <= gap_T <= " << gtmax << "] ";
  if (niveau > 3)
  {
    const int cas = niveau > 6 ? 0 : 1;
    if (e1 != nullptr)
      std::cout << "\n mini gap_N : ", e1->Affiche(cas);
    if (e2 != nullptr)
      std::cout << "\n maxi gap_N : ", e2->Affiche(cas);
    if (e3 != nullptr)
      std::cout << "\n mini gap_T : ", e3->Affiche(cas);
    if (e4 != nullptr)
      std::cout << "\n maxi gap_T : ", e4->Affiche(cas);
    std::cout << "\n ";
  }
  // gtmin is printed above but not returned; normal_mini and normal_maxi carry gap bounds here,
  // not forces.
  Extremes r;
  r.normal_mini = gnmin;
  r.normal_maxi = gnmax;
  r.tangent_maxi = gtmax;
  return r;
}

bool LesContacts::ReactCont::operator==(const ReactCont& a) const
{
  return force_esclave == a.force_esclave && noeud_esclave == a.noeud_esclave && noeuds_maitres == a.noeuds_maitres &&
         forces_maitres == a.forces_maitres;
}

std::ostream& operator<<(std::ostream& sort, const LesContacts::ReactCont& r)
{
  // Nodes are held by pointer, so each is written as its mesh number followed by its node number:
  // node 15 of mesh 2 gives "2 15".
  sort << "LesContacts::ReactCont " << r.noeud_esclave->Num_Mail() << " " << r.noeud_esclave->Num_noeud() << " "
       << r.force_esclave;
  for (int j = 1; j <= r.noeuds_maitres.Taille(); ++j)
    sort << r.noeuds_maitres(j)->Num_Mail() << " " << r.noeuds_maitres(j)->Num_noeud() << " ";
  for (int j = 1; j <= r.forces_maitres.Taille(); ++j)
    sort << r.forces_maitres(j);
  return sort;
}

std::istream& operator>>(std::istream& ent, LesContacts::ReactCont&)
{
  std::string mot;
  ent >> mot;
  if (mot != "LesContacts::ReactCont")
    Sortie(1);
  return ent;
}

void LesContacts::Affiche(std::ostream& sort) const
{
  for (int i = 1; i <= reactions_contact.Taille(); ++i)
  {
    const ReactCont& r = reactions_contact(i);
    sort << "\n================= noeud esclave ==================";
    sort << "\nmaillage " << r.noeud_esclave->Num_Mail() << ", noeud " << r.noeud_esclave->Num_noeud()
         << ", force = " << r.force_esclave;
    sort << "\n---------------- noeuds de la frontiere maitre -------------";
    for (int j = 1; j <= r.noeuds_maitres.Taille(); ++j)
    {
      // The same index reads both tables: forces_maitres needs at least as many entries as
      // noeuds_maitres.
      const Coordonnee& f = r.forces_maitres(j);
      sort << "\nmaillage " << r.noeuds_maitres(j)->Num_Mail() << ", noeud " << r.noeuds_maitres(j)->Num_noeud()
           << ", force = " << f << ", de norme =" << f.Norme();
    }
  }
}

void LesContacts::Affiche() const
{
  std::cout << "\n"
            << "\n ---- affichage des informations liees au contact --------";
  std::cout << "\n 1) liste des elements en contact";
  for (const ElContact& e : liste_contacts) e.Affiche(0);
  std::cout << "\n 2) reactions aux contact";
  Affiche(std::cout);
  std::cout << "\n 3) liste des references de zones succeptibles d'entrer en contact"
            << "\n";
  for (const Quatre_string_un_entier& z : zones_lues)
  {
    // A mesh name is printed only when the zone has one, for the slave side here and for the
    // master side below.
    if (!z.nom1.empty())
      std::cout << " mail= " << z.nom1 << " ";
    std::cout << "ref de noeud esclave: " << z.nom2;
    if (z.n == 1)
      std::cout << " (contact collant) ";
    std::cout << ",  ";
    if (!z.nom3.empty())
      std::cout << " mail= " << z.nom3 << " ";
    std::cout << "ref des frontieres maitres : " << z.nom4;
  }
}
