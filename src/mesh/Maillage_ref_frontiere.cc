// Automatic references of the exterior boundary of a mesh, the check of the mesh's
// references against its nodes, elements, faces and edges, and the renumbering of a mesh.

#include <algorithm>
#include <iostream>
#include <list>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"

// ------------------------------------------------------------------ automatic boundary references

void Maillage::CreationRefFrontiere(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  // Without the keyword the line is left unread for whatever parses next; with it, the reader
  // moves on to the following data before the references are built.
  if (entreePrinc->ligne_filtree.find("def_auto_ref_frontiere_") == std::string::npos)
    return;
  entreePrinc->NouvelleDonnee();
  CreationRefFrontiere(lesRef);
}

// Can be called repeatedly: a reference whose name already exists in this mesh is left as it
// stands, even if the boundary has changed since.
void Maillage::CreationRefFrontiere(LesReferences& lesRef)
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 2)
    std::cout << " automatic definition of frontier references " << std::endl;
  // Both listFrontiere and tab_noeud_front are read below. A list that is already filled is used
  // as it is.
  if (listFrontiere.empty())
    CreeElemFront();
  bool cree = false;
  // Registers a new reference with its messages.
  auto ajoute = [&](Reference* ref, const char* texte, int niveau_affiche) {
    lesRef.Ajout_reference(ref);
    cree = true;
    // A threshold of 7 displays the content from print level 8 on, and the 3 given for N_A_front
    // from level 4 on.
    if (niveau > niveau_affiche)
      ref->Affiche();
    if (niveau > 3)
      std::cout << texte;
  };

  if (!lesRef.Existe("N_tout_front", idmail))
  {
    // The nodes keep the order of tab_noeud_front. Unlike the face and edge references, this one
    // is created even when there is nothing to put in it.
    Tableau<int> nums(tab_noeud_front.Taille());
    for (int i = 1; i <= nums.Taille(); ++i)
      nums(i) = tab_noeud_front(i)->Num_noeud();
    ajoute(new ReferenceNE(nums, idmail, 1, "N_tout_front"), " N_tout_front ", 7);
  }

  if (!lesRef.Existe("E_front", idmail))
  {
    std::list<int> elems;
    for (const Front& f : listFrontiere)
      elems.push_back(f.PtEI()->Num_elt_const());
    // An element appears once for each of its boundary fronts, so a corner element with three
    // outer faces comes three times. The sort is needed because unique removes only adjacent
    // duplicates.
    elems.sort();
    elems.unique();
    ajoute(new ReferenceNE(elems, idmail, 2, "E_front"), " ref E_front ", 7);
  }

  if (!lesRef.Existe("F_front", idmail))
  {
    std::list<NBelemEtFace> faces;
    for (const Front& f : listFrontiere)
      if (f.Eleme_const()->Type_geom_front() == SURFACE)
        faces.push_back(NBelemEtFace{f.PtEI()->Num_elt_const(), f.Num_frontiere()});
    // Duplicates are judged on the pair, so faces 1 and 3 of the same element both stay. The pairs
    // are split into two lists only afterwards, which keeps element and face numbers at matching
    // positions.
    faces.sort();
    faces.unique();
    if (!faces.empty())
    {
      std::list<int> elems, nums;
      for (const NBelemEtFace& p : faces)
      {
        elems.push_back(p.nbElem);
        nums.push_back(p.nbFace);
      }
      ajoute(new ReferenceAF(elems, nums, idmail, 3, "F_front"), " F_front ", 7);
    }
  }

  if (!lesRef.Existe("A_front", idmail))
  {
    std::list<int> elems, nums, noeuds;
    for (const Front& f : listFrontiere)
    {
      const ElFrontiere& el = *f.Eleme_const();
      if (el.Type_geom_front() != LIGNE)
        continue;
      // The two lists are filled together and stay unsorted: the i-th edge number belongs to the
      // i-th element, and sorting one alone would break the pairing.
      elems.push_back(f.PtEI()->Num_elt_const());
      nums.push_back(f.Num_frontiere());
      const Tableau<Noeud*>& tn = el.TabNoeud_const();
      for (int j = 1; j <= tn.Taille(); ++j)
        noeuds.push_back(tn(j)->Num_noeud());
    }
    if (!elems.empty())
      ajoute(new ReferenceAF(elems, nums, idmail, 4, "A_front"), " A_front ", 7);
    // Edges that follow each other share a node: edges 1-2 and 2-3 give 1 2 2 3, reduced here to 1
    // 2 3.
    noeuds.sort();
    noeuds.unique();
    if (!noeuds.empty())
      ajoute(new ReferenceNE(noeuds, idmail, 1, "N_A_front"), " N_A_front ", 3);
  }

  if (cree)
    std::cout << std::endl;
  if (niveau > 3)
    std::cout << " end of automatic definition of frontier references " << std::endl;
}

// ------------------------------------------------------------------ reference check

void Maillage::VerifReference(LesReferences& lesRef)
{
  const int niveau = ParaGlob::NiveauImpression();
  const int nn = tab_noeud.Taille();
  const int ne = tab_element.Taille();
  // Numbers start at 1 and the upper bound is included: with 8 nodes, 8 is accepted while 0 and 9
  // are refused.
  auto dans = [](int i, int borne) { return i >= 1 && i <= borne; };
  bool faute = false;
  for (const Reference* ref = lesRef.Init_et_Premiere(); ref != nullptr && !faute; ref = lesRef.Reference_suivante())
  {
    // The numbers in a reference to another mesh refer to that mesh's tables and cannot be judged
    // against these sizes.
    if (ref->Nbmaille() != idmail)
      continue;
    // The kind decides the class used in the casts: 1 and 2 must be ReferenceNE, 3 and 4
    // ReferenceAF. Code that creates a reference has to keep this pairing, as CreationRefFrontiere
    // does.
    switch (ref->Indic())
    {
      case 1:
      {
        const ReferenceNE& r = static_cast<const ReferenceNE&>(*ref);
        for (int i = 1; i <= r.Taille() && !faute; ++i)
          if (!dans(r.Numero(i), nn))
          {
            std::cout << "\n **** error, the node number " << r.Numero(i)
                      << " don't belong to the range of nodes of the mesh " << nomDuMaillage << " [1," << nn << "] "
                      << "\n error of definition of the reference of nodes : " << r.Nom() << std::endl;
            faute = true;
          }
        break;
      }
      case 2:
      {
        const ReferenceNE& r = static_cast<const ReferenceNE&>(*ref);
        for (int i = 1; i <= r.Taille() && !faute; ++i)
          if (!dans(r.Numero(i), ne))
          {
            std::cout << "\n **** error, the element number  " << r.Numero(i)
                      << " don't belong to the range of element of the mesh " << nomDuMaillage << " [1," << ne
                      << "] "
                      << "\n error of definition of the reference of elements : " << r.Nom() << std::endl;
            faute = true;
          }
        break;
      }
      case 3:
      case 4:
      {
        const bool surface = ref->Indic() == 3;
        const ReferenceAF& r = static_cast<const ReferenceAF&>(*ref);
        for (int i = 1; i <= r.Taille() && !faute; ++i)
        {
          const int e = r.NumeroElem(i);
          // Has to come before the geometry is fetched, because e indexes tab_element there. The
          // break leaves the loop over the entries, not the switch.
          if (!dans(e, ne))
          {
            std::cout << "\n **** error, the element number " << e
                      << " don't belong to the range of element of the mesh " << nomDuMaillage << " [1," << ne
                      << "] "
                      << (surface ? "\n error of definition of the reference of elements surfaces : "
                                  : "\n error of definition of the reference of elements edge : ")
                      << r.Nom() << std::endl;
            faute = true;
            break;
          }
          const ElemGeomC0& geom = tab_element(e)->ElementGeometrique();
          // The bound depends on the element, so it is fetched again for each entry. On a
          // tetrahedron, with 4 faces and 6 edges, number 5 is refused as a face but accepted as
          // an edge.
          const int borne = surface ? geom.NbFe() : geom.NbSe();
          const int fa = r.NumeroFA(i);
          if (!dans(fa, borne))
          {
            if (surface)
              std::cout << "\n **** error, the surface number " << fa << " of the element " << e
                        << " don't belong to the range of possible surfaces numbers of the element  [1," << borne
                        << "] "
                        << "\n error of definition of the reference of elements surfaces : " << r.Nom()
                        << std::endl;
            else
              std::cout << "\n **** error, the edge number " << fa << " of the element " << e
                        << " don't belong to the range of possible edges numbers of the element  [1," << borne
                        << "] "
                        << "\n error of definition of the reference of elements edges : " << r.Nom() << std::endl;
            faute = true;
          }
        }
        break;
      }
      // Other kinds go through without a check, and only a high print level says so.
      default:
        if (niveau > 5)
          std::cout << " \n indication  ! no verification for reference on element node and on gauss point ";
        break;
    }
  }
  if (faute)
  {
    if (niveau > 5)
      std::cout << "\n Maillage::VerifReference(LesReferences& lesRef) ";
    Sortie(1);
  }
}

// ------------------------------------------------------------------ mesh number

void Maillage::Change_numero_maillage(int nouveau)
{
  if (nouveau == idmail)
    return;
  idmail = nouveau;
  // The nodes need the new number as well: AvantNumero compares mesh numbers before node numbers
  // when it sorts the neighbour lists.
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    tab_noeud(i)->Change_num_Mail(nouveau);
  for (int i = 1; i <= tab_element.Taille(); ++i)
    tab_element(i)->Change_num_maillage(nouveau);
  (*listeNomMail)[nomDuMaillage] = nouveau;
}
