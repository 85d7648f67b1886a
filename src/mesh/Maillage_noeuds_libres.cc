// Nodes that no element uses: deletion, gathering in a reference, listing.

#include <cstring>
#include <iostream>
#include <list>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

// Finds the nodes that no element uses, then deletes them, gathers their numbers in a reference or
// prints them. All three start from a table of flags by node number: it begins true everywhere and
// each node met in an element's node table is set to false. That number serves as index, so
// numbers must match positions in tab_noeud. Deletion alone changes the mesh: it renumbers the
// surviving nodes, rewrites the references and then drops the tables derived from the old
// numbering.
Tableau<bool> Maillage::Noeuds_libres() const
{
  Tableau<bool> libre(tab_noeud.Taille(), true);
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Tableau<Noeud*>& tn = tab_element(e)->Tab_noeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      libre(tn(j)->Num_noeud()) = false;
  }
  return libre;
}

// To be called after any change of node numbers or positions: a table left as it was would be read
// at the wrong index, or lead to a deleted node.
void Maillage::Efface_donnees_derivees()
{
  indice.Libere();
  // The boundary lists hold pointers to nodes and elements and are indexed by their numbers.
  indice_NFr.Libere();
  listFrontiere.clear();
  tab_noeud_front.Libere();
  mitoyen_de_chaque_element.Libere();
  listFrontiere_ligne_3D.clear();
}

void Maillage::LectureEtSuppressionNoeudNonReferencer(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  // The keyword decides: without it the function returns before reading anything, so the current
  // line stays available to the caller.
  if (entreePrinc->ligne_filtree.find("suppression_noeud_non_references_") == std::string::npos)
    return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n beginning of the process to delete nodes which are "
              << " not connected with an element " << std::endl;
  entreePrinc->NouvelleDonnee();
  SuppressionNoeudNonReferencer(lesRef);
  if (bavard)
    std::cout << "\n end of the process to delete nodes which are "
              << " not connected with an element " << std::endl;
}

void Maillage::LectureEtCreationRefNoeudNonReferencer(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  if (entreePrinc->ligne_filtree.find("creation_ref_noeud_non_references_") == std::string::npos)
    return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n beginning of the process of building a new reference on nodes which are "
              << "\n not connected with an element " << std::endl;
  entreePrinc->NouvelleDonnee();
  CreationRefNoeudNonReferencer(lesRef);
  if (bavard)
    std::cout << "\n end of the process of building a new reference on nodes which are "
              << "\n not connected with an element " << std::endl;
}

// 1 to n.
void Maillage::Ajoute_ref_tout(LesReferences& lesRef, const char* nom, int n, int idmail, int indic)
{
  Tableau<int> t(n);
  for (int i = 1; i <= n; ++i)
    t(i) = i;
  lesRef.Ajout_reference(new ReferenceNE(t, idmail, indic, nom));
}

void Maillage::SuppressionNoeudNonReferencer(LesReferences& lesRef)
{
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n delete of nodes which are not referred in the mesh " << nomDuMaillage << std::endl;
  // Taken before the loop below, since it reads the numbers of the nodes held by the elements,
  // which must still be the old ones.
  Tableau<bool> libre = Noeuds_libres();
  std::cout << "\n ";
  const int n = tab_noeud.Taille();
  Tableau<Noeud*> nouveau(n);
  Tableau<int> nv_num(n, 0);  // removed nodes keep 0: the references drop them
  int k = 0;
  // Survivors keep their relative order while the gaps close. With 5 nodes of which 2 and 4 are
  // free, nouveau receives nodes 1, 3, 5, nv_num becomes 1, 0, 2, 0, 3 and k ends at 3.
  for (int i = 1; i <= n; ++i)
  {
    if (libre(i))
    {
      if (bavard)
        std::cout << "\n delete of the node " << i;
      delete tab_noeud(i);
      tab_noeud(i) = nullptr;
    }
    else
    {
      nouveau(++k) = tab_noeud(i);
      nv_num(i) = k;
    }
  }
  if (bavard)
    std::cout << " \n " << n - k << " nodes have been deleted  " << std::endl;
  // N_tout is removed before the update and rebuilt below with k numbers, so it isn't converted
  // like the other references.
  lesRef.SupprimeReference("N_tout", idmail);
  lesRef.Mise_a_jour_ref_noeud(nv_num, idmail, libre);
  nouveau.Change_taille(k);
  tab_noeud = nouveau;
  // The node objects stay where they are, so elements see the new numbers through their own
  // pointers.
  for (int j = 1; j <= k; ++j)
    tab_noeud(j)->Change_num_noeud(j);
  Ajoute_ref_tout(lesRef, "N_tout", k, idmail, 1);
  // Elements keep their node objects: only the index, by node number, is stale.
  Efface_donnees_derivees();
}

void Maillage::CreationRefNoeudNonReferencer(LesReferences& lesRef)
{
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n new ref of nodes which are not referred by an element " << nomDuMaillage << std::endl;
  const Tableau<bool> libre = Noeuds_libres();
  std::cout << "\n ";
  std::list<int> libres;
  for (int i = 1; i <= libre.Taille(); ++i)
    if (libre(i))
      libres.push_back(i);
  if (bavard && !libres.empty())
    std::cout << " \n " << libres.size() << " nodes are not referred by an element  "
              << " new ref = N_noeud_libre " << std::endl;
  // The reference is added even when no node is free; its list is then empty. Indicator 1 is the
  // one N_tout also gets for nodes.
  lesRef.Ajout_reference(new ReferenceNE(libres, idmail, 1, "N_noeud_libre"));
}

void Maillage::AffichageNoeudNonReferencer() const
{
  const Tableau<bool> libre = Noeuds_libres();
  bool entete = false;
  for (int i = 1; i <= libre.Taille(); ++i)
  {
    if (!libre(i))
      continue;
    // The title waits for the first free node, so a mesh without any prints nothing.
    if (!entete)
    {
      std::cout << "\n --- print nodes which are not referred in the mesh --- " << nomDuMaillage;
      entete = true;
    }
    std::cout << "\n ** warning: the node " << i << " is not link with an element ! ";
  }
}
