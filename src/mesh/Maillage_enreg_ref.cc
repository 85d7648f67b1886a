// End of a computation of the reference builder: conditions on existing references,
// ordering along a line, and recording of the new references.

#include <algorithm>
#include <iostream>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boundary/Droite.h"
#include "boundary/ElFrontiere.h"
#include "containers/Basiques.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

using Cle = std::pair<int, int>;  // (number, 0) for nodes and elements, (element, local) otherwise

// The overloads turn five sorts of list entry into one comparable key, so that Filtre_in_out is
// written once. Node 12 gives (12, 0), with the same 0 that Ensemble stores; another filler on one
// side would make the comparisons of nodes and elements fail.
Cle CleDe(const Noeud* n) { return Cle(n->Num_noeud(), 0); }
Cle CleDe(const Element* e) { return Cle(e->Num_elt_const(), 0); }
Cle CleDe(const Maillage::NBelemEtptInteg& r) { return Cle(r.nbElem, r.nbPtInteg); }
Cle CleDe(const Maillage::NBelemEtFace& r) { return Cle(r.nbElem, r.nbFace); }
Cle CleDe(const Maillage::NBelemEtArete& r) { return Cle(r.nbElem, r.nbArete); }

// Entries of the references of the list that have kind indic and belong to mesh idmail.
std::set<Cle> Ensemble(const std::list<const Reference*>& refs, int indic, int idmail)
{
  // The references are joined: {1, 2} and {2, 3} give {1, 2, 3}. Without a reference of this kind
  // and mesh the set stays empty.
  std::set<Cle> ens;
  for (const Reference* ref : refs)
  {
    // Other kinds have to be left out because their keys would collide: node 7 and element 7 both
    // give (7, 0).
    if (ref->Indic() != indic || ref->Nbmaille() != idmail) continue;
    if (const ReferenceNE* rne = dynamic_cast<const ReferenceNE*>(ref))
    {
      const Tableau<int>& t = rne->Tab_num();
      for (int i = 1; i <= t.Taille(); ++i) ens.insert(Cle(t(i), 0));
    }
    else if (const ReferenceAF* raf = dynamic_cast<const ReferenceAF*>(ref))
    {
      // The two tables are read at the same index: te(i) is the element and tf(i) its local
      // number, so face 2 of element 5 becomes (5, 2).
      const Tableau<int>& te = raf->Tab_Elem();
      const Tableau<int>& tf = raf->Tab_FA();
      for (int i = 1; i <= te.Taille(); ++i) ens.insert(Cle(te(i), tf(i)));
    }
  }
  return ens;
}

// Filter of one candidate list by the in- and out-references; mot names the entities in
// the messages.
template <class T>
void Filtre_in_out(std::list<T>& liste, const std::list<const Reference*>& refIn,
                   const std::list<const Reference*>& refOut, int indic, int idmail, const char* mot)
{
  const std::set<Cle> in = Ensemble(refIn, indic, idmail);
  const std::set<Cle> out = Ensemble(refOut, indic, idmail);
  int hors_in = 0, dans_out = 0;
  for (auto it = liste.begin(); it != liste.end();)
  {
    const Cle c = CleDe(*it);
    // An empty set means no condition; without that test the list would be emptied when no
    // in-reference of its kind was given. With candidates 3, 5, 8, in {3, 5} and out {5}, 8 goes
    // here, 5 goes in the next branch and 3 stays.
    if (!in.empty() && in.count(c) == 0)
    {
      // erase returns the next position, so the iterator is advanced in the last branch alone; a
      // further ++it here would skip an entry.
      it = liste.erase(it);
      ++hors_in;
    }
    else if (!out.empty() && out.count(c) != 0)
    {
      it = liste.erase(it);
      ++dans_out;
    }
    else
      ++it;
  }
  if (ParaGlob::NiveauImpression() > 4)
  {
    if (!in.empty()) std::cout << "\n " << hors_in << " " << mot << " ajoutes a partir  des refs in ";
    if (!out.empty()) std::cout << "\n " << dans_out << " " << mot << " supprimes a partir des refs out ";
    std::cout << std::endl;
  }
}

void Annonce(const char* fr, const char* en, const std::string& nom, int n)
{
  if (ParaGlob::Francais())
    std::cout << "\n" << fr << nom << " de " << n << " item " << std::endl;
  else
    std::cout << "\n" << en << nom << " of " << n << " item " << std::endl;
}

}  // namespace

void Maillage::InitInRef() { InitRefExistante(true); }

void Maillage::InitOutRef() { InitRefExistante(false); }

// One call adds at most one reference and asks again while the name is unknown; f leaves the list
// as it is. The lists grow over several calls and are emptied at the kinds menu of
// CreationInteractiveListesRef.
void Maillage::InitRefExistante(bool in)
{
  const bool fr = ParaGlob::Francais();
  std::list<const Reference*>& liste = in ? list_refIn : list_refOut;
  while (true)
  {
    if (fr)
      std::cout << (in ? "\n -- init condition : appartenance a une reference  ---- "
                       : "\n -- init condition : hors d'une reference  ---- ")
                << "\n (liste in actuelle: ";
    else
      std::cout << (in ? "\n -- init condition : belonging to an already existing reference  ---- "
                       : "\n -- init condition : out of to an already existing reference  ----  ")
                << "\n list in use: ";
    if (!liste.empty())
    {
      for (const Reference* ref : liste) std::cout << " " << ref->Nom();
      std::cout << " ) ";
    }
    else
      std::cout << (fr ? " aucune ref " : " no ref ");
    if (fr)
      std::cout << "\n    nom de la reference existante ? (seules les ref de "
                << "\n    meme type seront comparees) " << std::endl;
    else
      std::cout << "\n    name of the reference ? (only a reference of a "
                << "\n    same type can be used) " << std::endl;
    const std::string nom = lect_return_defaut(true, "f");
    if (nom == "f") return;
    if (lesRefin == nullptr || !lesRefin->Existe(nom, idmail))
    {
      if (fr)
        std::cout << "\n le nom lue " << nom << " ne correspond pas a une reference existante "
                  << " donnez un autre nom ou taper f pour finir ";
      else
        std::cout << "\n the input name " << nom << " does not belong to an existing reference "
                  << " give another name, or f for leaving ";
      std::cout << std::endl;
      continue;
    }
    // The address is stored, not a copy, so the reference must stay alive and in place until
    // EnregRef has run the filters. Its kind is not checked here, as Ensemble passes over other
    // kinds.
    liste.push_back(&lesRefin->Trouve(nom, idmail));
    return;
  }
}

// Belonging to a reference depends on numbers, not on position, so this test lets every point
// through. The selection is made by the five methods below, which EnregRef calls on the lists it
// receives.
bool Maillage::Exe_In_out_avecRefExistantes(const Tableau<Coordonnee>&) const { return true; }

// The kind 1 is the one EnregRef gives to node references. The same pairing holds for 2 elements,
// 3 faces, 4 edges and 6 integration points, so both places must change together.
void Maillage::Exe_In_out_avecRefExistantes_N(std::list<Noeud*>& list_noeud)
{
  Filtre_in_out(list_noeud, list_refIn, list_refOut, 1, idmail, "elements");
}

void Maillage::Exe_In_out_avecRefExistantes_E(std::list<Element*>& list_element)
{
  Filtre_in_out(list_element, list_refIn, list_refOut, 2, idmail, "elements");
}

void Maillage::Exe_In_out_avecRefExistantes_G(std::list<NBelemEtptInteg>& list_pti)
{
  Filtre_in_out(list_pti, list_refIn, list_refOut, 6, idmail, "elements");
}

void Maillage::Exe_In_out_avecRefExistantes_F(std::list<NBelemEtFace>& list_face)
{
  Filtre_in_out(list_face, list_refIn, list_refOut, 3, idmail, "faces");
}

void Maillage::Exe_In_out_avecRefExistantes_A(std::list<NBelemEtArete>& list_arete)
{
  Filtre_in_out(list_arete, list_refIn, list_refOut, 4, idmail, "aretes");
}

// Each name takes the list chosen by its first letter, and other letters are ignored. The lists
// are filtered in place: the caller gets them back shortened, and a second name of the same letter
// reuses the filtered list. The order of a list becomes the order of its reference.
void Maillage::EnregRef(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                        std::list<NBelemEtptInteg>& list_pti, std::list<Element*>& list_element,
                        std::list<NBelemEtFace>& list_face, std::list<NBelemEtArete>& list_arete,
                        LesReferences* lesRef)
{
  for (const std::string& nom : noms)
  {
    if (nom.empty()) continue;
    switch (nom[0])
    {
      case 'N':
      {
        Exe_In_out_avecRefExistantes_N(list_noeud);
        // Tested after the filter, which may have emptied the list. The break leaves the switch,
        // not the loop, so no empty reference is created and the next name is handled.
        if (list_noeud.empty()) break;
        Tableau<int> t(static_cast<int>(list_noeud.size()));
        int i = 0;
        for (const Noeud* n : list_noeud) t(++i) = n->Num_noeud();
        lesRef->Ajout_reference(new ReferenceNE(t, idmail, 1, nom));
        Annonce(" enregistrement ref noeuds ", " storage of nodes reference ", nom, t.Taille());
        break;
      }
      case 'E':
      {
        Exe_In_out_avecRefExistantes_E(list_element);
        if (list_element.empty()) break;
        Tableau<int> t(static_cast<int>(list_element.size()));
        int i = 0;
        for (const Element* e : list_element) t(++i) = e->Num_elt_const();
        lesRef->Ajout_reference(new ReferenceNE(t, idmail, 2, nom));
        Annonce(" enregistrement ref elements ", " storage of elements reference ", nom, t.Taille());
        break;
      }
      case 'G':
      {
        Exe_In_out_avecRefExistantes_G(list_pti);
        if (list_pti.empty()) break;
        const int n = static_cast<int>(list_pti.size());
        Tableau<int> te(n), tp(n);
        int i = 0;
        for (const NBelemEtptInteg& r : list_pti)
        {
          ++i;
          te(i) = r.nbElem;
          tp(i) = r.nbPtInteg;
        }
        lesRef->Ajout_reference(new ReferenceAF(te, tp, idmail, 6, nom));
        Annonce(" enregistrement ref pt integ ", " storage of integ points reference ", nom, n);
        break;
      }
      case 'F':
      {
        Exe_In_out_avecRefExistantes_F(list_face);
        if (list_face.empty()) break;
        const int n = static_cast<int>(list_face.size());
        Tableau<int> te(n), tf(n);
        int i = 0;
        for (const NBelemEtFace& r : list_face)
        {
          ++i;
          te(i) = r.nbElem;
          tf(i) = r.nbFace;
        }
        lesRef->Ajout_reference(new ReferenceAF(te, tf, idmail, 3, nom));
        Annonce(" enregistrement ref faces ", " storage of facets reference ", nom, n);
        // From level 8 on, each face is also displayed. The returned pointer is tested, so a face
        // for which it is null is passed over.
        if (ParaGlob::NiveauImpression() > 7)
          for (const NBelemEtFace& r : list_face)
            if (ElFrontiere* fr = tab_element(r.nbElem)->Frontiere_surfacique(r.nbFace, true)) fr->Affiche(TEMPS_0);
        break;
      }
      case 'A':
      {
        Exe_In_out_avecRefExistantes_A(list_arete);
        if (list_arete.empty()) break;
        const int n = static_cast<int>(list_arete.size());
        Tableau<int> te(n), ta(n);
        int i = 0;
        for (const NBelemEtArete& r : list_arete)
        {
          ++i;
          te(i) = r.nbElem;
          ta(i) = r.nbArete;
        }
        lesRef->Ajout_reference(new ReferenceAF(te, ta, idmail, 4, nom));
        Annonce(" enregistrement ref aretes ", " storage of edges reference ", nom, n);
        break;
      }
      default: break;
    }
  }
}

// Must run before OrdonneLigne, which reads the line from tab_droite(1). Both points are read
// before the table is touched, so an exception during the input leaves it unchanged.
void Maillage::InitOrdonneLigne()
{
  const bool fr = ParaGlob::Francais();
  if (fr)
    std::cout << "\n -- condition : ordonne noeuds et pt integ par rapport a la projection sur une  ligne ---- "
              << "\n la ligne est defini par deux points " << "\n  premier point:  " << std::endl;
  else
    std::cout << "\n -- condition : sorting of the nodes and integ pt relatively to their projections on a line  ---- "
              << "\n the line is defined by two points  " << "\n  first point  " << std::endl;
  const Coordonnee A = Acquisition_interactive_point();
  std::cout << (fr ? "\n  second point:  " : "\n  second point  ") << std::endl;
  const Coordonnee B = Acquisition_interactive_point();
  const Droite d = Droite_saisie(A, B);
  tab_droite.Change_taille(1);
  tab_droite(1) = d;
}

namespace {

// The entries of the list rebuilt by decreasing abscissa; equal abscissae keep their order.
template <class T>
void Range_par_abscisse(std::list<T>& liste, const std::vector<Entier_et_Double>& abscisses)
{
  // un is the position of an entry in the unsorted list, counted from 1, so abscisses needs one
  // item per entry. Abscissae 0.5, 2, 2 at positions 1, 2, 3 give the order 2, 3, 1.
  std::vector<Entier_et_Double> ordre(abscisses);
  // b < a reverses the comparison to get the decreasing order. A plain sort could exchange points
  // that project to the same place.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](const Entier_et_Double& a, const Entier_et_Double& b) { return b < a; });
  // The entries are copied before clear() because the list is refilled from them; un - 1 converts
  // to the vector's count from 0.
  std::vector<T> anciens(liste.begin(), liste.end());
  liste.clear();
  for (const Entier_et_Double& o : ordre) liste.push_back(anciens[o.un - 1]);
}

}  // namespace

// The abscissa is the offset of the projection from A, multiplied by V: with A (1, 0), V (1, 0)
// and a projection at (3, 0) it is 2. Entries furthest in the direction of V come first. The
// filters of EnregRef remove entries without changing this order.
void Maillage::OrdonneLigne(std::list<Noeud*>& list_noeud, std::list<NBelemEtptInteg>& list_pti,
                            const Enum_ddl& enu_ddl)
{
  const Droite& d = tab_droite(1);
  const Coordonnee& A = d.PointDroite();
  const Coordonnee& V = d.VecDroite();
  if (!list_noeud.empty())
  {
    std::vector<Entier_et_Double> abscisses;
    int i = 0;
    for (const Noeud* n : list_noeud) abscisses.emplace_back(++i, (d.Projete(n->Coord0()) - A) * V);
    Range_par_abscisse(list_noeud, abscisses);
  }
  if (!list_pti.empty())
  {
    std::vector<Entier_et_Double> abscisses;
    int i = 0;
    for (const NBelemEtptInteg& r : list_pti)
    {
      bool erreur = false;
      const Coordonnee P = Position_pti(r.nbElem, r.nbPtInteg, enu_ddl, erreur);
      // One point without a position stops the sorting of the integration points: the return comes
      // before the list is rebuilt, so list_pti keeps its former order and all its entries. The
      // nodes are already sorted by then and stay so.
      if (erreur)
      {
        const Element& e = *tab_element(r.nbElem);
        if (ParaGlob::Francais())
          std::cout << "\nerreur bizarre, on ne peut pas trouver les coordoonees t0 du pt d'integ " << r.nbPtInteg
                    << "de l'element " << e.Num_elt_const() << " du maillage " << e.Num_maillage()
                    << " on arrete d'ordonner les pt d'integ ! ! ";
        else
          std::cout << "\nstrange error, we cannot find the coordinates at t0 of the gauss point " << r.nbPtInteg
                    << "of the element " << e.Num_elt_const() << " of the mesh " << e.Num_maillage()
                    << " we stop the process of sorting the integ pt  ! ! ";
        std::cout << std::endl;
        return;
      }
      abscisses.emplace_back(++i, (d.Projete(P) - A) * V);
    }
    Range_par_abscisse(list_pti, abscisses);
  }
}
