// Restriction of a mesh to the elements of one element reference, and addition of nodes
// and elements coming from elsewhere, with their references.

#include <algorithm>
#include <iostream>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

// ------------------------------------------------------------------ restriction

void Maillage::Restreint_sous_maillage(LesReferences* lesRef, std::string nom_ref)
{
  KV_VERIF(lesRef != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                  << "\n Maillage::Restreint_sous_maillage(... ");
  const Reference& ref = lesRef->Trouve(nom_ref, idmail);
  // The kind must be known before the conversion to ReferenceNE below, and only kind 2 lists
  // elements.
  if (ref.Indic() != 2)
  {
    std::cout << "\n *** erreur: la reference " << nom_ref << " n'est pas une ref d'element "
              << " on ne peut pas continuer ";
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n Maillage::Restreint_sous_maillage(... ";
    std::cout << std::flush;
    Sortie(1);
  }
  const Tableau<int> gardes = static_cast<const ReferenceNE&>(ref).Tab_num();
  const int ne = tab_element.Taille();
  const int nn = tab_noeud.Taille();
  // Everything is marked for removal at first; the elements of the reference, then their nodes,
  // are unmarked one by one. A node used by no retained element therefore goes.
  Tableau<bool> supp_elem(ne, true);
  Tableau<bool> supp_noeud(nn, true);
  int ne_gardes = 0, nn_gardes = 0;
  for (int i = 1; i <= gardes.Taille(); ++i)
  {
    const int num = gardes(i);
    // Checked before the number is used as an index. All entries are examined before the first
    // deletion, so a bad number stops the run with the mesh intact.
    KV_VERIF(num >= 1 && num <= ne, "\n *** erreur: la reference " << nom_ref << " contient l'element " << num
                                                                   << " qui n'existe pas dans le maillage "
                                                                   << nomDuMaillage << " (" << ne << " elements)"
                                                                   << "\n Maillage::Restreint_sous_maillage(... ");
    // Counted only when the mark is still set, so a repeated number counts once: a reference
    // holding 2, 2, 5 gives 2 elements. The new table is sized with this count.
    if (supp_elem(num))
      ++ne_gardes;
    supp_elem(num) = false;
    const Tableau<Noeud*>& tn = tab_element(num)->Tab_noeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
    {
      // The node number serves as an index, so it must be the position of the node in tab_noeud.
      bool& supp = supp_noeud(tn(j)->Num_noeud());
      if (supp)
        ++nn_gardes;
      supp = false;
    }
  }

  // The derived data name removed objects: cleared before these go.
  Efface_donnees_derivees();
  Tableau<int> nv_elem(ne, 0);
  Tableau<Element*> elements(ne_gardes);
  int k = 0;
  // Elements go before nodes, since they hold pointers to them.
  for (int e = 1; e <= ne; ++e)
  {
    if (supp_elem(e))
    {
      delete tab_element(e);
      continue;
    }
    // The order is kept and the numbers are closed up. Keeping elements 2 and 5 out of 5 renumbers
    // them 1 and 2, and nv_elem becomes 0, 1, 0, 0, 2.
    elements(++k) = tab_element(e);
    elements(k)->Change_num_elt(k);
    nv_elem(e) = k;
  }
  Tableau<int> nv_noeud(nn, 0);
  Tableau<Noeud*> noeuds(nn_gardes);
  // The counter restarts for the nodes, which are renumbered in the same way.
  k = 0;
  for (int i = 1; i <= nn; ++i)
  {
    if (supp_noeud(i))
    {
      delete tab_noeud(i);
      continue;
    }
    noeuds(++k) = tab_noeud(i);
    noeuds(k)->Change_num_noeud(k);
    nv_noeud(i) = k;
  }
  tab_element = elements;
  tab_noeud = noeuds;
  // The references still hold the old numbers. Each map gives the new one, with 0 for a removed
  // item, and the matching marks tell which items are gone.
  lesRef->Mise_a_jour_ref_element(nv_elem, idmail, supp_elem);
  lesRef->Mise_a_jour_ref_noeud(nv_noeud, idmail, supp_noeud);
}

// ------------------------------------------------------------------ additions

std::string Maillage::Nom_reference_libre(const LesReferences& lesRef, const std::string& nom) const
{
  // If A and A_1 exist, the result is A_2. Nothing is reserved, so the reference must be added
  // before the next name is requested.
  std::string nouveau = nom;
  for (int i = 1; lesRef.Existe(nouveau, idmail); ++i)
    nouveau = nom + "_" + std::to_string(i);
  if (nouveau != nom && ParaGlob::NiveauImpression() > 0)
    std::cout << "\n >>> attention la reference " << nom << " a ajouter au maillage " << nomDuMaillage
              << " a un nouveau nom " << nouveau;
  return nouveau;
}

// Plans first, then acts. On return carte gives the new number for each number carried before, 0
// where there was none, and representant gives, for each position in taN, the node of this mesh
// that stands for it.
void Maillage::Ajoute_noeuds(const std::list<Noeud*>& taN, Tableau<int>& carte, Tableau<Noeud*>& representant)
{
  const int m = tab_noeud.Taille();
  int kmax = 0;
  for (const Noeud* n : taN)
    kmax = std::max(kmax, n->Num_noeud());
  carte = Tableau<int>(kmax, 0);
  representant.Change_taille(static_cast<int>(taN.size()));

  // What becomes of each node, decided before the table changes: a node already in the
  // table, or met earlier in the list, is not taken over again.
  enum Sort { deja_la, copie, adoption };
  std::vector<Sort> sort;
  std::vector<int> numero;  // number in this mesh
  std::vector<int> avant;   // number carried before the addition
  std::unordered_map<const Noeud*, int> vus;  // node -> its first position in taN
  int nb_ajouts = 0;
  for (const Noeud* n : taN)
  {
    const int k = n->Num_noeud();
    avant.push_back(k);
    // A node listed twice gets the number decided at its first position, so it enters the table
    // once.
    const auto it = vus.find(n);
    if (it != vus.end())
    {
      sort.push_back(deja_la);
      numero.push_back(numero[it->second]);
      continue;
    }
    vus.emplace(n, static_cast<int>(sort.size()));
    // The pointer is compared as well as the number: a different node that merely carries the same
    // number is an addition.
    if (k >= 1 && k <= m && tab_noeud(k) == n)
    {
      sort.push_back(deja_la);
      numero.push_back(k);
    }
    else
    {
      const int mail = n->Num_Mail();
      // A node belonging to another mesh is copied, so that mesh keeps its own. A node with mesh
      // number 0 or this mesh's number is taken as it is, and the table then holds the caller's
      // pointer.
      sort.push_back(mail != 0 && mail != idmail ? copie : adoption);
      // New numbers follow the existing ones in list order: with m = 10, the third added node gets
      // 13.
      numero.push_back(m + ++nb_ajouts);
    }
  }

  tab_noeud.Change_taille(m + nb_ajouts);
  int i = 0;
  for (Noeud* n : taN)
  {
    // Taken from the saved list because an adopted node has lost its former number once it is
    // renumbered below.
    const int k = avant[i];
    const int num = numero[i];
    if (sort[i] != deja_la)
    {
      Noeud* ici = sort[i] == copie ? new Noeud(*n) : n;
      ici->Change_num_noeud(num);
      ici->Change_num_Mail(idmail);
      tab_noeud(num) = ici;
    }
    // For a repeated node the entry is already filled, since its first position was handled
    // earlier in this loop.
    representant(++i) = tab_noeud(num);
    // Numbers below 1 cannot index the map. If two different nodes carried the same number, the
    // later one determines the entry.
    if (k >= 1)
      carte(k) = num;
  }
}

namespace {

// The new number of k by the map, 0 when none.
int Traduit(const Tableau<int>& carte, int k)
{
  // A reference may name numbers larger than any in the added list, hence the range test before
  // the map is read.
  return (k >= 1 && k <= carte.Taille()) ? carte(k) : 0;
}

// Report of an entry of a reference whose item did not come into the mesh.
void Signale_perdu(const char* quoi, int k, const Reference& ref, const std::string& nom_maillage)
{
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << quoi << k << " de la ref " << ref.Nom() << " n'existe plus dans le nouveau maillage "
              << nom_maillage;
}

}  // namespace

// The nodes go in first because the references can be translated only with the map this produces.
// Without lref the work ends after the derived data are cleared.
void Maillage::Ajout_de_Noeuds(const std::list<Noeud*>& taN, std::list<const Reference*>* lref,
                               LesReferences* lesRef)
{
  KV_VERIF(lref == nullptr || lesRef != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                                     << "\n Maillage::Ajout_de_Noeuds(... " << std::endl);
  Tableau<int> carte;
  Tableau<Noeud*> representant;
  Ajoute_noeuds(taN, carte, representant);
  Efface_donnees_derivees();
  if (lref == nullptr)
    return;
  for (const Reference* ref : *lref)
  {
    // Only node references can be translated here, as no element is added.
    if (ref->Indic() != 1)
      continue;
    const std::string nom = Nom_reference_libre(*lesRef, ref->Nom());
    const Tableau<int>& t = static_cast<const ReferenceNE*>(ref)->Tab_num();
    std::list<int> li;
    for (int j = 1; j <= t.Taille(); ++j)
    {
      const int n = Traduit(carte, t(j));
      if (n != 0)
        li.push_back(n);
      else
        Signale_perdu("\n le noeud ", t(j), *ref, nomDuMaillage);
    }
    // A reference none of whose nodes came into the mesh is not created.
    if (!li.empty())
      lesRef->Ajout_reference(new ReferenceNE(li, idmail, 1, nom));
  }
}

// Works in four stages: plan and check the elements, add the nodes, install the elements on those
// nodes, then translate the references with the two maps. The plan must precede the rest because
// it relies on the numbers carried before the addition.
void Maillage::Ajout_elements_et_noeuds(const std::list<Noeud*>& taN, const std::list<Element*>& taE,
                                        std::list<const Reference*>* lref, LesReferences* lesRef)
{
  KV_VERIF(lref == nullptr || lesRef != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                                     << "\n Maillage::Ajout_elements_et_noeuds(... " << std::endl);
  const int m = tab_noeud.Taille();
  const int e0 = tab_element.Taille();

  // Everything is checked before the mesh changes: each element's nodes are nodes of taN
  // or of this mesh, and each element gets its number here.
  std::unordered_set<const Noeud*> de_taN(taN.begin(), taN.end());
  enum Sort { deja_la, copie, adoption };
  std::vector<Sort> sort;
  std::vector<int> numero;
  std::vector<int> avant;  // number carried before the addition
  std::unordered_map<const Element*, int> vus;
  int nb_ajouts = 0;
  for (const Element* el : taE)
  {
    const int k = el->Num_elt_const();
    avant.push_back(k);
    const auto it = vus.find(el);
    if (it != vus.end())
    {
      sort.push_back(deja_la);
      numero.push_back(numero[it->second]);
      continue;
    }
    vus.emplace(el, static_cast<int>(sort.size()));
    // An element already in this mesh keeps its number and its nodes, and its connectivity is not
    // checked again.
    if (k >= 1 && k <= e0 && tab_element(k) == el)
    {
      sort.push_back(deja_la);
      numero.push_back(k);
      continue;
    }
    const int mail = el->Num_maillage();
    sort.push_back(mail != 0 && mail != idmail ? copie : adoption);
    numero.push_back(e0 + ++nb_ajouts);
    const Tableau<Noeud*>& tn = el->Tab_noeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
    {
      const Noeud* p = tn(j);
      const int num = p->Num_noeud();
      // A node is accepted by identity, not by number: it must be one of the listed nodes or the
      // very node that this mesh holds at that number.
      if (de_taN.count(p) != 0 || (num >= 1 && num <= m && tab_noeud(num) == p))
        continue;
      std::cout << "\n erreur, la connexion de l'element a ajouter n'est pas recevable "
                << " le noeud " << num << " de l'element " << numero.back()
                << " n'existe pas dans le maillage initial " << "\n Maillage::Ajout_elements_et_noeuds(... "
                << std::endl;
      Sortie(1);
    }
  }

  Tableau<int> carte_noeud;
  Tableau<Noeud*> representant;
  // The nodes come first so that each element can be attached to the nodes that really entered the
  // mesh.
  Ajoute_noeuds(taN, carte_noeud, representant);
  std::unordered_map<const Noeud*, Noeud*> ici;  // node of taN -> node standing for it (first match)
  {
    int i = 0;
    for (const Noeud* n : taN)
      ici.emplace(n, representant(++i));
  }

  int kmax = 0;
  // The elements have not been renumbered yet, so this is still the largest number carried before
  // the addition.
  for (const Element* el : taE)
    kmax = std::max(kmax, el->Num_elt_const());
  Tableau<int> carte_elem(kmax, 0);
  // The derived data are stale from here on; boundaries of changed elements too.
  Efface_donnees_derivees();
  tab_element.Change_taille(e0 + nb_ajouts);
  int i = 0;
  for (Element* el : taE)
  {
    const int k = avant[i];
    const int num = numero[i];
    const Sort s = sort[i];
    ++i;
    if (s != deja_la)
    {
      // A full copy of an element of another mesh (its derived data too), the element
      // itself otherwise.
      Element* nouv = s == copie ? el->Nevez_copie() : el;
      nouv->Change_num_elt(num);
      nouv->Change_num_maillage(idmail);
      Tableau<Noeud*>& tn = nouv->Tab_noeud();
      bool change = false;
      for (int j = 1; j <= tn.Taille(); ++j)
      {
        const auto it = ici.find(tn(j));
        // A copied node is replaced by its copy in this mesh. An adopted node stands for itself
        // and changes nothing, and a node absent from taN was already in the mesh.
        if (it != ici.end() && it->second != tn(j))
        {
          tn(j) = it->second;
          change = true;
        }
      }
      // The element is notified and its boundaries dropped only when a node pointer changed, since
      // they may refer to the former nodes.
      if (change)
      {
        nouv->Noeuds_changes();
        nouv->SupprimeFront();
      }
      tab_element(num) = nouv;
      Ajoute_type_probleme(*nouv);
    }
    // Elements already present are entered too, so a reference that mixes old and added elements
    // is translated completely.
    if (k >= 1)
      carte_elem(k) = num;
  }

  // Possible only when lref is null as well, by the check at the start. The total references are
  // then left untouched.
  if (lesRef == nullptr)
    return;
  if (lref != nullptr)
    for (const Reference* ref : *lref)
    {
      const int indic = ref->Indic();
      const std::string nom = Nom_reference_libre(*lesRef, ref->Nom());
      if (indic == 1 || indic == 2)
      {
        // Node and element references are handled alike and differ only in the map and the wording
        // of the report.
        const Tableau<int>& carte = indic == 1 ? carte_noeud : carte_elem;
        const Tableau<int>& t = static_cast<const ReferenceNE*>(ref)->Tab_num();
        std::list<int> li;
        for (int j = 1; j <= t.Taille(); ++j)
        {
          const int n = Traduit(carte, t(j));
          if (n != 0)
            li.push_back(n);
          else
            Signale_perdu(indic == 1 ? "\n le noeud " : "\n l'element ", t(j), *ref, nomDuMaillage);
        }
        if (!li.empty())
          lesRef->Ajout_reference(new ReferenceNE(li, idmail, indic, nom));
      }
      else if (indic >= 3 && indic <= 6)
      {
        // Each entry pairs an element number with a second number that is local to it. Only the
        // first is translated.
        const ReferenceAF& raf = *static_cast<const ReferenceAF*>(ref);
        std::list<int> le, lf;
        for (int j = 1; j <= raf.Taille(); ++j)
        {
          const int n = Traduit(carte_elem, raf.NumeroElem(j));
          if (n != 0)
          {
            // Both lists grow together or not at all, so they stay aligned. If the second of three
            // entries is lost, le and lf each keep the first and the third.
            le.push_back(n);
            lf.push_back(raf.NumeroFA(j));
          }
          else
            Signale_perdu("\n l'element ", raf.NumeroElem(j), *ref, nomDuMaillage);
        }
        if (!le.empty())
          lesRef->Ajout_reference(new ReferenceAF(le, lf, idmail, indic, nom));
      }
    }
  // Recreated from the final size, as the old list stops before the added elements. This comes
  // after the additions, so an incoming reference that took this name because it was free is
  // replaced too.
  if (lesRef->Existe("E_tout", idmail))
    lesRef->SupprimeReference("E_tout", idmail);
  Ajoute_ref_tout(*lesRef, "E_tout", tab_element.Taille(), idmail, 2);
  // Same treatment for the nodes, with kind 1 instead of 2.
  if (lesRef->Existe("N_tout", idmail))
    lesRef->SupprimeReference("N_tout", idmail);
  Ajoute_ref_tout(*lesRef, "N_tout", tab_noeud.Taille(), idmail, 1);
}
