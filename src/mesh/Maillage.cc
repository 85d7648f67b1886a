/*
 * Builds, numbers, copies and prints one mesh, and answers questions on its connectivity. Nodes
 * and elements sit in tables indexed from 1, and the main rule is that an object's number equals
 * its slot: placement and insertion renumber objects to keep it, while the copy and the
 * node-to-element index depend on it. Each constructor enters the mesh's name and number in a map
 * shared with the caller. Objects put in the tables are deleted with the mesh unless the ownership
 * flag is off. The index is built on first request from the tables as they then stand.
 */
#include "mesh/Maillage.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "boundary/Cercle.h"
#include "boundary/Cylindre.h"
#include "boundary/Droite.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Plan.h"
#include "boundary/Sphere.h"
#include "elements/Element.h"
#include "elements/sfe/ControleCourbureSfe.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "Resolin/Nb_assemb.h"

// ------------------------------------------------------------------ names

bool Maillage::Nom_maillage_sur(const std::string& nom)
{
  // A single "." passes, which matters because Nomme_et_enregistre takes it as a request for a
  // default name. Two dots in a row are refused anywhere, so "a..b" fails too.
  if (nom.empty() || nom[0] == '-' || nom.find("..") != std::string::npos)
    return false;
  // Accepted bytes run from 0x21 to 0x7e without the two slashes. This leaves out the space
  // (0x20), control characters and every byte of a non-ASCII character, such as an accented letter
  // in UTF-8.
  for (unsigned char c : nom)
    if (c == '/' || c == '\\' || c < 0x21 || c > 0x7e)
      return false;
  return true;
}

void Maillage::Verifie_nom(const std::string& nom, const char* methode)
{
  KV_VERIF(Nom_maillage_sur(nom), "\n erreur *** nom de maillage refuse : \"" << nom << "\""
                                      << "\n un nom de maillage devient un nom de fichier : il ne doit contenir"
                                      << " ni '/', ni '\\', ni '..', ni caractere non imprimable, et ne doit pas"
                                      << " commencer par '-' "
                                      << "\n " << methode << "\n");
}

void Maillage::Nomme_et_enregistre(const std::string& nom)
{
  // "." stands for no name given. Any other name is entered as it is, and would take over an
  // existing entry of the same name, so a caller that wants unique names must test before calling.
  if (nom == ".")
  {
    // Underscores are added until the name is free: the first unnamed mesh is pas_de_nom, the
    // second pas_de_nom_, the third pas_de_nom__.
    nomDuMaillage = "pas_de_nom";
    while (listeNomMail->count(nomDuMaillage) != 0)
      nomDuMaillage += "_";
  }
  else
    nomDuMaillage = nom;
  (*listeNomMail)[nomDuMaillage] = idmail;
}

// ------------------------------------------------------------------ construction

Maillage::Maillage(std::map<std::string, int>& lisNomMail, int nmail, int dim, const std::string& nom)
    : idmail(nmail), listeNomMail(&lisNomMail), dimension(dim), detruire_les_noeuds_et_elements(true)
{
  // The mesh keeps the address of the caller's map, not a copy, and uses it again when renamed, so
  // the map must outlive such use.
  Nomme_et_enregistre(nom);
}

Maillage::Maillage(std::map<std::string, int>& lisNomMail, int dim, int nbNoeud, int nbElement, int nmail,
                   const std::string& nom)
    : idmail(nmail), listeNomMail(&lisNomMail), dimension(dim), detruire_les_noeuds_et_elements(true)
{
  KV_VERIF(nmail > 0, "Erreur : numero de maillage invalide !\nMAILLAGE::MAILLAGE(int ,int ,int,int ) \n");
  Nomme_et_enregistre(nom);
  KV_VERIF(dim >= 1 && dim <= 3, "Erreur : dimension invalide !\nMAILLAGE::MAILLAGE(int ,int ,int ,int) \n");
  KV_VERIF(nbNoeud > 0, "Erreur : nombre de noeuds non valide !\nMAILLAGE::MAILLAGE(int ,int ,int ,int) \n");
  KV_VERIF(nbElement > 0, "Erreur : nombre d'elements invalide !\nMAILLAGE::MAILLAGE(int ,int ,int,int ) \n");
  // Only the tables are sized here. Affectation_noeud and Affectation_element fill them afterwards
  // and take a null slot as free.
  tab_noeud.Change_taille(nbNoeud);
  tab_element.Change_taille(nbElement);
}

namespace {

// Places the objects of the list in the table: at the slot of their number when the numbers
// are exactly 1..n, else in list order, renumbered (one warning each).
template <class T, class Num, class Change>
void Place(std::list<T*>& liste, Tableau<T*>& tab, Num num, Change change, const char* quoi)
{
  const int n = static_cast<int>(liste.size());
  tab.Change_taille(n);
  // One extra entry lets the numbers 1..n index the vector directly.
  std::vector<bool> vu(n + 1, false);
  bool exact = true;
  for (T* o : liste)
  {
    const int k = num(o);
    // n numbers that all lie in 1..n without a repeat must fill every slot, so no search for gaps
    // is needed. 2, 1, 3 is exact; 1, 2, 2 and 1, 2, 4 are not.
    if (k < 1 || k > n || vu[k]) { exact = false; break; }
    vu[k] = true;
  }
  int k = 0;
  for (T* o : liste)
  {
    ++k;
    if (exact)
    {
      // The slot comes from the number, so the order of the list has no effect in this case.
      tab(num(o)) = o;
      continue;
    }
    // The message needs the initial number, so it must be printed before change is called. The
    // print level governs the message alone; renumbering takes place at any level.
    if (ParaGlob::NiveauImpression() > 0)
    {
      std::cout << "warning : le numero initial " << quoi << num(o) << " est remplace par "
                << " le numero d'ordre attribue automatiquement par korvel " << k
                << "\nseul ce dernier sera utilise par la suite ! ";
      if (ParaGlob::NiveauImpression() > 5)
        std::cout << "\n  Maillage::Maillage (map < string, int ,.... ";
      std::cout << std::endl;
    }
    // Once the numbering is not exact, all objects are renumbered, even one whose number was
    // already right: 5, 2, 9 become 1, 2, 3 in list order.
    change(o, k);
    tab(k) = o;
  }
}

}  // namespace

Maillage::Maillage(std::map<std::string, int>& lisNomMail, int dim, std::list<Noeud*>& noeuds,
                   std::list<Element*> elements, int nmail, const std::string& nom)
    : idmail(nmail), listeNomMail(&lisNomMail), dimension(dim), detruire_les_noeuds_et_elements(true)
{
  if (ParaGlob::NiveauImpression() > 4)
    std::cout << "\ncreation du maillage: " << nom << std::endl;
  KV_VERIF(nmail > 0, "Erreur2 : numero de maillage invalide !\nMAILLAGE::MAILLAGE( ) \n");
  // Has to run before Nomme_et_enregistre, which enters nmail in this same map: afterwards the
  // mesh would find its own number as already used.
  for (const auto& e : lisNomMail)
    KV_VERIF(e.second != nmail, "\n*** erreur: le numero de maillage " << nmail
                                    << " est deja utilise pour le maillage " << e.first
                                    << "\n constructeur: Maillage::Maillage (...\n");
  // A name already in use would make two meshes answer to one name.
  KV_VERIF(nom == "." || lisNomMail.count(nom) == 0,
           "erreur, le nom de maillage demande existe deja : " << nom << "\n Maillage::Maillage (.....\n");
  Nomme_et_enregistre(nom);
  KV_VERIF(dim >= 1 && dim <= 3, "Erreur2 : dimension invalide !\nMAILLAGE::MAILLAGE(... \n");
  // Elements reach their nodes through pointers, so giving nodes new numbers here leaves the
  // connectivity intact.
  Place(noeuds, tab_noeud, [](Noeud* n) { return n->Num_noeud(); },
        [](Noeud* n, int k) { n->Change_num_noeud(k); }, "du noeud ");
  Place(elements, tab_element, [](Element* e) { return e->Num_elt_const(); },
        [](Element* e, int k) { e->Change_num_elt(k); }, "de l'element ");
  // The objects may come with another mesh number or none, so each one is stamped with this mesh's
  // number.
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    tab_noeud(i)->Change_num_Mail(nmail);
  for (int i = 1; i <= tab_element.Taille(); ++i)
  {
    tab_element(i)->Change_num_maillage(nmail);
    // Collects the problem types present in the elements, as Affectation_element does when
    // elements arrive one by one.
    Ajoute_type_probleme(*tab_element(i));
  }
  if (ParaGlob::NiveauImpression() > 4)
    std::cout << "\nfin creation du maillage: " << nom << std::endl;
}

Maillage::Maillage(std::map<std::string, int>& lisNomMail, int nmail, const std::string& nom, const Maillage& autre)
    : idmail(nmail),
      nomDuMaillage(nom),
      listeNomMail(&lisNomMail),
      dimension(autre.dimension),
      ddl_representatifs_des_physiques(autre.ddl_representatifs_des_physiques),
      types_de_problemes(autre.types_de_problemes),
      detruire_les_noeuds_et_elements(true)
{
  // The name is used as given: this constructor does not go through Nomme_et_enregistre, so "." is
  // not replaced by a default name.
  KV_VERIF(lisNomMail.count(nom) == 0,
           "erreur, le nom de maillage demande existe deja : " << nom << "\n Maillage::Maillage (.....\n");
  KV_VERIF(nmail >= 1, "Erreur : numero de maillage invalide ! = " << nmail << "\nMAILLAGE::MAILLAGE(.... \n");
  lisNomMail[nom] = nmail;
  const int nn = autre.tab_noeud.Taille();
  tab_noeud.Change_taille(nn);
  // The nodes are copied before the elements, because the new elements are linked to these copies
  // in the next loop.
  for (int i = 1; i <= nn; ++i)
  {
    tab_noeud(i) = new Noeud(*autre.tab_noeud(i));
    tab_noeud(i)->Change_num_Mail(nmail);
  }
  const int ne = autre.tab_element.Taille();
  tab_element.Change_taille(ne);
  for (int i = 1; i <= ne; ++i)
  {
    Element* el = autre.tab_element(i)->Nevez_copie();
    tab_element(i) = el;
    Tableau<Noeud*>& tn = el->Tab_noeud();
    // Relinks the copied element by node number: a pointer to node 7 becomes the new mesh's
    // tab_noeud(7). This needs node k to be at slot k in the source. Without it, the element would
    // share nodes with another mesh and two destructors would delete them.
    for (int j = 1; j <= tn.Taille(); ++j)
      tn(j) = tab_noeud(tn(j)->Num_noeud());
    el->Change_num_maillage(nmail);
  }
  // Boundaries and neighbours are not copied but worked out again on the new elements, and only if
  // the source mesh had them.
  if (autre.mitoyen_de_chaque_element.Taille() != 0)
    Calcul_tous_les_front_et_leurs_mitoyens();
}

Maillage::~Maillage()
{
  // With the flag off, the nodes and elements belong to someone else and must stay alive.
  if (!detruire_les_noeuds_et_elements)
    return;
  // Nodes are deleted before elements, so the destructor of an element must not use its nodes.
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    delete tab_noeud(i);
  for (int i = 1; i <= tab_element.Taille(); ++i)
    delete tab_element(i);
}

// ------------------------------------------------------------------ tables

void Maillage::Change_nb_noeud(int n) { tab_noeud.Change_taille(n); }

// Changes the table only; no element is created or deleted here.
void Maillage::Change_nb_element(int n) { tab_element.Change_taille(n); }

void Maillage::Affectation_noeud(Noeud& noeud)
{
  // The number must already lie within the table, since it is used as an index at once. The mesh
  // takes charge of the node: while the ownership flag is on, the destructor deletes it, so it
  // must come from new.
  const int num = noeud.Num_noeud();
  if (tab_noeud(num) == nullptr)
  {
    tab_noeud(num) = &noeud;
    return;
  }
  // The slot is taken, so the node goes to a new one at the end: in a table of 10 with slot 4
  // occupied, a second node 4 becomes node 11. The first node keeps its place and number.
  const int nouveau = tab_noeud.Taille() + 1;
  tab_noeud.Change_taille(nouveau);
  if (ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "warning : le numero initial du noeud " << num << " est remplace par "
              << " le numero d'ordre attribue automatiquement par korvel " << nouveau
              << "\nseul ce dernier sera utilise par la suite ! ";
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << "\n  Maillage::Affectation_noeud (Noeud& noeud) ";
    std::cout << std::endl;
  }
  // Number and slot change together; otherwise lookups by Num_noeud would lead to the other node.
  noeud.Change_num_noeud(nouveau);
  tab_noeud(nouveau) = &noeud;
}

void Maillage::Affectation_element(Element& element)
{
  const int num = element.Num_elt_const();
  // Same rule as for nodes: a free slot keeps the element's number, an occupied one sends it to
  // the end of the table with a new number.
  if (tab_element(num) == nullptr)
    tab_element(num) = &element;
  else
  {
    const int nouveau = tab_element.Taille() + 1;
    tab_element.Change_taille(nouveau);
    if (ParaGlob::NiveauImpression() > 0)
    {
      std::cout << "warning : le numero initial de l'element " << num << " est remplace par "
                << " le numero d'ordre attribue automatiquement par korvel " << nouveau
                << "\nseul ce dernier sera utilise par la suite ! ";
      if (ParaGlob::NiveauImpression() > 5)
        std::cout << "\n  Maillage::Affectation_element (Element& element) ";
      std::cout << std::endl;
    }
    element.Change_num_elt(nouveau);
    tab_element(nouveau) = &element;
  }
  // Done in both cases, so the list of problem types covers each element inserted this way.
  Ajoute_type_probleme(element);
}

void Maillage::Ajoute_type_probleme(const Element& element)
{
  // The two tables filled below are parallel: entry i of one gives the representative unknown of
  // the problem type at entry i of the other. Each type is entered once, when first met.
  const EnumElemTypeProblem pb = element.Id_TypeProblem();
  if (types_de_problemes.Contient(pb))
    return;
  // Only a starting value: a type without a case stops the run, so NU_DDL is not stored in the
  // table.
  Enum_ddl ddl = NU_DDL;
  switch (pb)
  {
    case MECA_SOLIDE_DEFORMABLE: ddl = X1; break;
    case THERMIQUE: ddl = TEMP; break;
    default:
      KV_ARRET("***Erreur : pour l'instant le type de probleme: " << NomElemTypeProblem(pb)
                                                                  << "n'est pas pris en compte !"
                                                                  << "\n Maillage::Affectation_element(... \n");
  }
  const int n = types_de_problemes.Taille() + 1;
  types_de_problemes.Change_taille(n);
  types_de_problemes(n) = pb;
  ddl_representatifs_des_physiques.Change_taille(n);
  ddl_representatifs_des_physiques(n) = ddl;
}

void Maillage::ChangeNomNumeroMaillage(const std::string& nom, int num)
{
  // The present name is still in the map at this point, so asking for the same name again is
  // refused, even with a new number.
  KV_VERIF(listeNomMail->count(nom) == 0, "erreur, le nom de maillage demande existe deja : "
                                              << nom << "\n Maillage::ChangeNomNumeroMaillage(.....\n");
  // The old key must be erased while nomDuMaillage still holds it; after the assignment below it
  // could no longer be found, and the mesh would answer to two names.
  listeNomMail->erase(nomDuMaillage);
  nomDuMaillage = nom;
  KV_VERIF(num > 0, "Erreur : numero de maillage invalide ! = " << num << "\nMaillage::ChangeNomNumeroMaillage(.... \n");
  idmail = num;
  (*listeNomMail)[nom] = num;
}

// ------------------------------------------------------------------ index

void Maillage::Calcul_indice()
{
  const int nn = tab_noeud.Taille();
  indice.Change_taille(nn);
  // A table that keeps its size may still hold the lists of an earlier call, so they are emptied
  // before being filled again.
  for (int i = 1; i <= nn; ++i)
    indice(i).clear();
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    Element* el = tab_element(e);
    // The node's number serves as the index of its list, so the nodes of each element must belong
    // to this mesh and be numbered within its table. An element that names a node twice is pushed
    // twice, and the duplicate is dropped below.
    const Tableau<Noeud*>& tn = el->Tab_noeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      indice(tn(j)->Num_noeud()).push_back(el);
  }
  // Each list is in table order: an element's entries for one node are consecutive. The
  // order must not follow the elements' addresses (the nodal normals take the orientation
  // of the first element).
  for (int i = 1; i <= nn; ++i)
    indice(i).unique();
}

const Tableau<List_io<Element*> >& Maillage::Indice()
{
  // Built at the first request, then reused. Nodes or elements added later do not appear until
  // Calcul_indice is called again.
  if (indice.Taille() == 0)
    Calcul_indice();
  return indice;
}

bool Maillage::Complet()
{
  // The loops do not stop at the first failure, so one call reports all incomplete nodes and
  // elements.
  bool ok = true;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    if (!tab_noeud(i)->TestComplet())
    {
      std::cout << "\npb au niveau du test  du noeud " << i;
      ok = false;
    }
  for (int i = 1; i <= tab_element.Taille(); ++i)
    if (tab_element(i)->TestComplet() == 0)
    {
      std::cout << "\npb au niveau du test de l'element " << i;
      ok = false;
    }
  // the curvature of the SFE shells on this mesh's pattern: a warning, once
  if (ok)
  {
    // The checks from here on run only on a complete mesh, and none of them changes ok: a mesh
    // that draws these warnings is still reported as complete.
    const ControleCourbureSfe::Bilan b =
        ControleCourbureSfe::Test_champ_quadratique(tab_element, ControleCourbureSfe::seuil_maillage);
    // ecart is a fraction, printed as a percentage: 0.05 appears as 5 %. Without any node examined
    // there is no warning.
    if (b.nb_noeuds > 0 && b.ecart > ControleCourbureSfe::seuil_maillage)
      std::cout << "\n *** attention: maillage " << nomDuMaillage << " : pour un champ transverse quadratique exact "
                << "impose sur les patchs, l'energie de courbure des elements SFE s'ecarte de " << 100. * b.ecart
                << " % de l'energie exacte, autour de " << b.nb_elements << " element(s) sur " << b.nb_elements_sfe
                << "\n ce motif de maillage (diagonales alternees ou croisees) fait converger les elements SFE vers "
                << "une solution fausse : utilisez un maillage non structure \n";
    const int courbes = ControleCourbureSfe::Bords_libres_courbes(tab_element, ControleCourbureSfe::seuil_bord_libre);
    if (courbes > 0)
      std::cout << "\n *** attention: maillage " << nomDuMaillage << " : " << courbes
                << " cote(s) d'elements SFE sans voisin en travers desquels la coque est courbe "
                << "\n les elements SFE y prennent une courbure nulle en travers du cote : un tel bord libre est trop raide "
                << "(toit de Scordelis-Lo a bords droits libres : fleche 0.2194 en 16 x 16, 0.252 en 96 x 96, "
                << "au lieu de 0.3024) \n";
    int nb_3d = 0;
    for (int i = 1; i <= tab_element.Taille(); ++i)
      if (tab_element(i)->Id_interpolation() == SFE3_3D) ++nb_3d;
    // The ratio printed for nu = 0.3 comes from (1 - 0.6) / 0.7^2 = 0.4 / 0.49, about 0.816; for
    // nu = 0 it is 1.
    if (nb_3d > 0)
      std::cout << "\n *** attention: maillage " << nomDuMaillage << " : " << nb_3d
                << " element(s) SFE3_3D : leur epaisseur nodale s'etire de la meme facon dans toute l'epaisseur, "
                << "la contrainte normale n'y est nulle qu'en moyenne "
                << "\n en flexion, la fleche vaut (1-2nu)/(1-nu)^2 de celle d'une coque mince de raideur "
                << "E t^3/12(1-nu^2) (0.816 pour nu = 0.3, exacte pour nu = 0) : SFE3 avec une loi "
                << "en contraintes planes la donne \n";
  }
  return ok;
}

void Maillage::Affiche() const
{
  std::cout << "\n\t\t*** DONNEES DU MAILLAGE ***\n\n";
  std::cout << "nom du maillage : " << nomDuMaillage << " , " << "Dimension : " << dimension;
  std::cout << "\n types_de_problemes: " << types_de_problemes.Taille();
  for (int i = 1; i <= types_de_problemes.Taille(); ++i)
    std::cout << " " << NomElemTypeProblem(types_de_problemes(i));
  std::cout << "\n type_de_ddl_associes: " << ddl_representatifs_des_physiques.Taille();
  for (int i = 1; i <= ddl_representatifs_des_physiques.Taille(); ++i)
    std::cout << " " << Nom_ddl(ddl_representatifs_des_physiques(i));
  std::cout << "Nombre de noeuds : " << tab_noeud.Taille() << "\n";
  std::cout << "Nombre d'elements : " << tab_element.Taille() << "\n\n";
  for (int k = 1; k <= tab_noeud.Taille(); ++k)
  {
    std::cout << "Noeud " << k << " :\n";
    tab_noeud(k)->Affiche(0);
  }
  for (int l = 1; l <= tab_element.Taille(); ++l)
  {
    std::cout << "Element " << l << " :\n";
    tab_element(l)->Affiche(ParaGlob::NiveauImpression());
  }
  std::cout << "nombre d'element frontiere : " << listFrontiere.size() << "liste : ";
  int pos = 0;
  // The boundary is listed by node numbers, which match the ranks printed above as long as number
  // and slot agree.
  for (const Front& f : listFrontiere)
  {
    const ElFrontiere& el = *f.Eleme_const();
    std::cout << "\n" << ++pos << "  " << Nom_geom(el.ElementGeometrique().TypeGeometrie()) << "  "
              << Nom_interpol(el.ElementGeometrique().TypeInterpolation()) << "  ";
    const Tableau<Noeud*>& tn = el.TabNoeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      std::cout << tn(j)->Num_noeud() << " ";
  }
  std::cout << " \nliste des numeros de noeud de la frontiere\n";
  for (int i = 1; i <= tab_noeud_front.Taille(); ++i)
    std::cout << tab_noeud_front(i)->Num_noeud() << " ";
  std::cout << "\n";
}

void Maillage::Largeur_Bande(int& demi, int& total, const Nb_assemb& casAss) const
{
  const int a = casAss.n;
  demi = 0;
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Tableau<Noeud*>& tn = tab_element(e)->Tab_noeud_const();
    const int nbn = tn.Taille();
    // Takes each pair of nodes in an element, including a node with itself (k = j). That last case
    // matters for an element with a single node, whose own unknowns still form a block.
    for (int j = 1; j <= nbn; ++j)
    {
      const int pj = tn(j)->PosiAssemb(a);
      for (int k = j; k <= nbn; ++k)
      {
        const int pk = tn(k)->PosiAssemb(a);
        const Noeud& haut = (pj < pk) ? *tn(k) : *tn(j);
        // Distance from the first unknown of the lower node to the last one of the higher node,
        // diagonal included. With start positions 0 and 6 and 3 active unknowns at the higher
        // node, this is 6 + 3 = 9: unknowns 1 and 9 are coupled.
        const int candidat = std::abs(pk - pj) + haut.NB_ddl_actif_casAssemb(a);
        demi = std::max(demi, candidat);
      }
    }
  }
  // The diagonal belongs to both halves and is counted once: a half width of 9 gives 17. Without
  // elements, demi stays 0 and total is -1.
  total = 2 * demi - 1;
}

bool Maillage::Tous_Xi_fixes(const Nb_assemb&) const
{
  // The dimension is that of the workspace, not the mesh's own member, and the assembly case
  // passed in has no influence.
  const int dim = ParaGlob::Dimension();
  const Enum_ddl xi[3] = {X1, X2, X3};
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
  {
    const Noeud& noe = *tab_noeud(i);
    // A coordinate missing from the node counts as not fixed, and its presence is tested before
    // its state is asked. The first free coordinate ends the search; a mesh without nodes gives
    // true.
    for (int c = 0; c < dim && c < 3; ++c)
      if (!noe.Existe_ici(xi[c]) || !noe.Ddl_fixe(xi[c])) return false;
  }
  return true;
}
