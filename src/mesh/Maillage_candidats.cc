// Candidates of the reference builder: every condition word of a chain filters the
// candidate lists of the kinds named, then the survivors are ordered and recorded.

#include <iostream>
#include <list>
#include <string>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

using InitPres = void (Maillage::*)(double&);
using ExePres = bool (Maillage::*)(const double&, const Coordonnee&) const;
using InitRegion = void (Maillage::*)();
using ExeRegion = bool (Maillage::*)(const Tableau<Coordonnee>&) const;

// One nearness word and the pair of methods behind it. The init method asks for the geometry and
// returns the distance through its argument; the exe method then tests one point against both.
struct MotPres
{
  const char* mot;
  int dim_min;  // dimensions dim_min to 3
  InitPres init;
  ExePres exe;
};

// One region word and its pair of methods. There is no distance argument: the init method leaves
// in the mesh whatever the exe method needs, and the latter judges a whole set of points at once.
struct MotRegion
{
  const char* mot;
  int dim;  // 0: every dimension
  InitRegion init;
  ExeRegion exe;
};

// A new nearness condition needs a line here and its two methods. The dimension is a minimum:
// pres_cercle is accepted in 2D and 3D, pres_plan in 3D alone.
const MotPres kMotsPres[] = {
    {"pres_point", 1, &Maillage::InitPresPoint, &Maillage::ExePresPoint},
    {"pres_droite", 2, &Maillage::InitPresLigne, &Maillage::ExePresLigne},
    {"pres_cercle", 2, &Maillage::InitPresCercle, &Maillage::ExePresCercle},
    {"pres_plan", 3, &Maillage::InitPresPlan, &Maillage::ExePresPlan},
    {"pres_cylindre", 3, &Maillage::InitPresCylindre, &Maillage::ExePresCylindre},
    {"pres_sphere", 3, &Maillage::InitPresSphere, &Maillage::ExePresSphere},
};

// Here the dimension is exact, unlike the nearness table: cote_droite is refused in 3D, where a
// line has no sides. Several words share an init method and differ by their test, as in_cercle and
// ex_cercle do. For in_ref and out_ref it is the reverse: the test is common, so what separates
// them has to come from the init method.
const MotRegion kMotsRegion[] = {
    {"cote_point", 1, &Maillage::InitCotePoint, &Maillage::ExeCotePoint},
    {"entre_points", 1, &Maillage::InitEntrePoint, &Maillage::ExeEntrePoint},
    {"entre_points_dist", 1, &Maillage::InitEntrePoint_avec_distance, &Maillage::ExeEntrePoint_avec_distance},
    {"cote_droite", 2, &Maillage::InitCoteDroite, &Maillage::ExeCoteDroite},
    {"entre_droites", 2, &Maillage::InitEntreDroite, &Maillage::ExeEntreDroite},
    {"entre_droites_dist", 2, &Maillage::InitEntreDroite_avec_distance, &Maillage::ExeEntreDroite_avec_distance},
    {"in_cercle", 2, &Maillage::InitDansCercle, &Maillage::ExeDansCercle},
    {"ex_cercle", 2, &Maillage::InitDansCercle, &Maillage::ExeOutCercle},
    {"entre_cercles", 2, &Maillage::InitEntreCercles, &Maillage::ExeEntreCercles},
    {"cote_plan", 3, &Maillage::InitCotePlan, &Maillage::ExeCotePlan},
    {"entre_plans", 3, &Maillage::InitEntrePlan, &Maillage::ExeEntrePlan},
    {"entre_plans_dist", 3, &Maillage::InitEntrePlan_avec_distance, &Maillage::ExeEntrePlan_avec_distance},
    {"in_cylindre", 3, &Maillage::InitDansCylindre, &Maillage::ExeDansCylindre},
    {"ex_cylindre", 3, &Maillage::InitDansCylindre, &Maillage::ExeOutCylindre},
    {"entre_cylindres", 3, &Maillage::InitEntreCylindre, &Maillage::ExeEntreCylindre},
    {"in_sphere", 3, &Maillage::InitDansSphere, &Maillage::ExeDansSphere},
    {"ex_sphere", 3, &Maillage::InitDansSphere, &Maillage::ExeOutSpheres},
    {"entre_spheres", 3, &Maillage::InitEntreSpheres, &Maillage::ExeEntreSpheres},
    {"in_ref", 0, &Maillage::InitInRef, &Maillage::Exe_In_out_avecRefExistantes},
    {"out_ref", 0, &Maillage::InitOutRef, &Maillage::Exe_In_out_avecRefExistantes},
};

// Reports an integration point whose position could not be computed. Filtre goes on after it, so
// the message does not interrupt the selection.
void Message_pti(int k, const Element& e)
{
  if (ParaGlob::Francais())
    std::cout << "\nerreur bizarre, on ne peut pas trouver les coordoonees t0 du pt d'integ " << k << "de l'element "
              << e.Num_elt_const() << " du maillage " << e.Num_maillage()
              << " on ne le test donc pas pour la liste des pt d'integ ! ";
  else
    std::cout << "\nstrange error, we cannot find the coordinates at t0 of the gauss point " << k << "of the element "
              << e.Num_elt_const() << " of the mesh " << e.Num_maillage()
              << " so, we do not test it, for the list of integ points ! ";
  std::cout << std::endl;
}

// Initial positions of the nodes of element e given by their local numbers.
Tableau<Coordonnee> Positions_locales(Element& e, const Tableau<int>& locaux)
{
  // The local numbers are indices into the element's own node table, counted from 1: for {1, 4, 3}
  // the result holds the initial positions of its first, fourth and third nodes, in that order.
  Tableau<Coordonnee> t(locaux.Taille());
  const Tableau<Noeud*>& tn = e.Tab_noeud();
  for (int i = 1; i <= locaux.Taille(); ++i) t(i) = tn(locaux(i))->Coord0();
  return t;
}

// Same result for the complete element, in the order of its node table.
Tableau<Coordonnee> Positions_element(Element& e)
{
  const Tableau<Noeud*>& tn = e.Tab_noeud();
  Tableau<Coordonnee> t(tn.Taille());
  for (int i = 1; i <= tn.Taille(); ++i) t(i) = tn(i)->Coord0();
  return t;
}

}  // namespace

// Evaluated at TEMPS_0 to agree with the Coord0 used for nodes, faces and edges: the selections
// are all made on the initial geometry. Both numbers count from 1, and the result is to be used
// only if erreur comes back false.
Coordonnee Maillage::Position_pti(int nbElem, int nbPti, const Enum_ddl& enu_ddl, bool& erreur) const
{
  erreur = false;
  return tab_element(nbElem)->CoordPtInteg(TEMPS_0, enu_ddl, nbPti, erreur);
}

void Maillage::CalculListRef_1D(const std::list<std::string>& noms, LesReferences* lesRef,
                                const std::list<std::string>& methodes, const Enum_ddl& enu_ddl)
{
  CalculListRef(1, noms, lesRef, methodes, enu_ddl);
}

void Maillage::CalculListRef_2D(const std::list<std::string>& noms, LesReferences* lesRef,
                                const std::list<std::string>& methodes, const Enum_ddl& enu_ddl)
{
  CalculListRef(2, noms, lesRef, methodes, enu_ddl);
}

void Maillage::CalculListRef_3D(const std::list<std::string>& noms, LesReferences* lesRef,
                                const std::list<std::string>& methodes, const Enum_ddl& enu_ddl)
{
  CalculListRef(3, noms, lesRef, methodes, enu_ddl);
}

// Applies the condition words one after the other to the same candidate lists, so a chain is an
// intersection: "pres_plan in_sphere" keeps what satisfies both. Ordering comes after the filters
// and recording comes last. The first letter of each name in noms (N, E, G, F or A) says which
// kind of candidate is concerned.
void Maillage::CalculListRef(int dim, const std::list<std::string>& noms, LesReferences* lesRef,
                             const std::list<std::string>& methodes, const Enum_ddl& enu_ddl)
{
  const bool fr = ParaGlob::Francais();
  lesRefin = lesRef;  // where in_ref and out_ref look names up
  // Nodes and elements start complete and are only reduced. The three lists that follow start
  // empty, and the first condition that concerns them fills them with what passes.
  std::list<Noeud*> list_noeud;
  for (int i = 1; i <= tab_noeud.Taille(); ++i) list_noeud.push_back(tab_noeud(i));
  std::list<Element*> list_element;
  for (int i = 1; i <= tab_element.Taille(); ++i) list_element.push_back(tab_element(i));
  std::list<NBelemEtptInteg> list_pti;
  std::list<NBelemEtFace> list_face;
  std::list<NBelemEtArete> list_arete;
  // An empty list cannot serve as the sign of a first pass: if the first condition rejects every
  // face, the second would find the list empty and fill it again with faces the first had refused.
  // These flags keep the two situations apart.
  bool prem_pti = true, prem_face = true, prem_arete = true;

  for (const std::string& mot : methodes)
  {
    // Not a filter; handled in the second loop, so its place in the chain does not matter.
    if (mot == "ord_droite") continue;
    bool connu = false;
    for (const MotPres& m : kMotsPres)
      if (mot == m.mot && dim >= m.dim_min)
      {
        // The chosen methods are kept in the mesh because PresDe and Filtre call them through
        // these members; both must be set before the call.
        initPresDe = m.init;
        exePresDe = m.exe;
        PresDe(noms, list_noeud, list_element, enu_ddl, list_pti, prem_pti, list_face, prem_face, list_arete,
               prem_arete);
        connu = true;
        break;
      }
    // Region words are tried only after the nearness table. The word must match together with the
    // dimension, so one that exists for another dimension ends up in the message below.
    if (!connu)
      for (const MotRegion& m : kMotsRegion)
        if (mot == m.mot && (m.dim == 0 || m.dim == dim))
        {
          initToutDedans = m.init;
          exeToutDedans = m.exe;
          ToutDedans(noms, list_noeud, list_element, enu_ddl, list_pti, prem_pti, list_face, prem_face, list_arete,
                     prem_arete);
          connu = true;
          break;
        }
    // An unknown word is reported and skipped; the other conditions of the chain still apply.
    if (!connu)
    {
      if (fr)
        std::cout << "\n desole, la condition " << mot << " n'est pas encore implantee "
                  << " il faut se plaindre  !! ";
      else
        std::cout << "\n sorry, the method " << mot << " is not yet implemented  "
                  << " you must complain  !! ";
      std::cout << std::endl;
    }
  }

  // Separate loop, so that the ordering works on the final survivors even when ord_droite precedes
  // a filter in the chain.
  for (const std::string& mot : methodes)
  {
    if (mot != "ord_droite") continue;
    bool avec_N = false, avec_G = false;
    for (const std::string& nom : noms)
    {
      if (!nom.empty() && nom[0] == 'N') avec_N = true;
      if (!nom.empty() && nom[0] == 'G') avec_G = true;
    }
    // Ordering concerns nodes and integration points; if no name asks for either, the user is not
    // questioned about the line.
    if (!avec_N && !avec_G) continue;
    InitOrdonneLigne();
    std::list<Noeud*> vide_N;
    std::list<NBelemEtptInteg> vide_G;
    // A kind nobody asked for is replaced with an empty list. With G names alone, for instance,
    // list_noeud has not been filtered and still holds the whole mesh.
    OrdonneLigne(avec_N ? list_noeud : vide_N, avec_G ? list_pti : vide_G, enu_ddl);
  }

  EnregRef(noms, list_noeud, list_pti, list_element, list_face, list_arete, lesRef);
}

void Maillage::PresDe(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                      std::list<Element*>& list_element, const Enum_ddl& enu_ddl, std::list<NBelemEtptInteg>& list_pti,
                      bool& prem_pti, std::list<NBelemEtFace>& list_face, bool& prem_face,
                      std::list<NBelemEtArete>& list_arete, bool& prem_arete)
{
  // The init method runs once per condition word and before any test: it questions the user,
  // stores the geometry and sets the distance that Filtre applies to the candidates.
  double dist = 0.;
  (this->*initPresDe)(dist);
  Filtre(noms, list_noeud, list_element, enu_ddl, list_pti, prem_pti, list_face, prem_face, list_arete, prem_arete,
         true, dist);
}

// Counterpart of PresDe for regions. The false given to Filtre selects the test on whole sets, and
// the distance of 0 is then not used.
void Maillage::ToutDedans(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                          std::list<Element*>& list_element, const Enum_ddl& enu_ddl,
                          std::list<NBelemEtptInteg>& list_pti, bool& prem_pti, std::list<NBelemEtFace>& list_face,
                          bool& prem_face, std::list<NBelemEtArete>& list_arete, bool& prem_arete)
{
  (this->*initToutDedans)();
  Filtre(noms, list_noeud, list_element, enu_ddl, list_pti, prem_pti, list_face, prem_face, list_arete, prem_arete,
         false, 0.);
}

// Applies the current condition to the kinds named in noms. Two names of the same kind, such as N1
// and N2, run the same test twice; the second time it meets candidates that have already passed.
void Maillage::Filtre(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                      std::list<Element*>& list_element, const Enum_ddl& enu_ddl, std::list<NBelemEtptInteg>& list_pti,
                      bool& prem_pti, std::list<NBelemEtFace>& list_face, bool& prem_face,
                      std::list<NBelemEtArete>& list_arete, bool& prem_arete,
                      bool pres, double dist)
{
  // nearness: one point of the entity passes; region: the whole set passes
  auto passe = [&](const Tableau<Coordonnee>& t) {
    // Take a face with nodes at 0.1, 0.1, 2 and 2 from a plane and a distance of 0.5: nearness
    // keeps it thanks to its first node, whereas a region would have to contain all four. An empty
    // set is never near.
    if (!pres) return (this->*exeToutDedans)(t);
    for (int i = 1; i <= t.Taille(); ++i)
      if ((this->*exePresDe)(dist, t(i))) return true;
    return false;
  };
  for (const std::string& nom : noms)
  {
    if (nom.empty()) continue;
    switch (nom[0])
    {
      case 'N':
        for (auto it = list_noeud.begin(); it != list_noeud.end();)
        {
          // The region tests take a set of points, hence this table of one point for a node.
          const Tableau<Coordonnee> t(1, (*it)->Coord0());
          // The iterator comes from erase or next, since an erased one can no longer be advanced.
          // The list holds pointers: erasing removes a candidate, not the node of the mesh.
          it = passe(t) ? std::next(it) : list_noeud.erase(it);
        }
        break;
      case 'E':
        for (auto it = list_element.begin(); it != list_element.end();)
          it = passe(Positions_element(**it)) ? std::next(it) : list_element.erase(it);
        break;
      case 'G':
        // First condition on integration points: the whole mesh is scanned, whatever remains in
        // list_element, and what passes is recorded as a pair of element and point numbers.
        if (prem_pti)
        {
          for (int ne = 1; ne <= tab_element.Taille(); ++ne)
          {
            Element& e = *tab_element(ne);
            // The number of points depends on enu_ddl, and Position_pti must receive the same one,
            // otherwise k would refer to another set of points.
            const int nbpti = e.NbPtInteg(enu_ddl);
            for (int k = 1; k <= nbpti; ++k)
            {
              bool erreur = false;
              const Coordonnee P = Position_pti(ne, k, enu_ddl, erreur);
              if (erreur)
              {
                Message_pti(k, e);
                continue;
              }
              if (passe(Tableau<Coordonnee>(1, P)))
              {
                NBelemEtptInteg r;
                r.nbElem = ne;
                r.nbPtInteg = k;
                list_pti.push_back(r);
              }
            }
          }
          prem_pti = false;
        }
        else
          for (auto it = list_pti.begin(); it != list_pti.end();)
          {
            bool erreur = false;
            const Coordonnee P = Position_pti(it->nbElem, it->nbPtInteg, enu_ddl, erreur);
            if (erreur)
            {
              // A point whose position is not available stays in the list untested, and the
              // iterator has to be advanced by hand before continue.
              Message_pti(it->nbPtInteg, *tab_element(it->nbElem));
              ++it;
              continue;
            }
            it = passe(Tableau<Coordonnee>(1, P)) ? std::next(it) : list_pti.erase(it);
          }
        break;
      case 'F':
      case 'A':
      {
        // Faces and edges follow the same path. They differ by their first-pass flag, the table of
        // local node numbers and the type of their record.
        const bool face = nom[0] == 'F';
        bool& prem = face ? prem_face : prem_arete;
        // The return type is spelled out to give back the element's table by reference; a deduced
        // one would copy it at each call.
        auto locaux = [face](Element& e) -> const Tableau<Tableau<int> >& {
          return face ? e.ElementGeometrique().Nonf() : e.ElementGeometrique().NonS();
        };
        if (prem)
        {
          for (int ne = 1; ne <= tab_element.Taille(); ++ne)
          {
            Element& e = *tab_element(ne);
            // Row m of the table gives the local nodes of face or edge m, and m is the number
            // stored, so later conditions find the same row again through locaux(e).
            const Tableau<Tableau<int> >& tl = locaux(e);
            for (int m = 1; m <= tl.Taille(); ++m)
              if (passe(Positions_locales(e, tl(m))))
              {
                if (face)
                {
                  NBelemEtFace r;
                  r.nbElem = ne;
                  r.nbFace = m;
                  list_face.push_back(r);
                }
                else
                {
                  NBelemEtArete r;
                  r.nbElem = ne;
                  r.nbArete = m;
                  list_arete.push_back(r);
                }
              }
          }
          // Set even if nothing passed: from now on this kind can only lose candidates. The flag
          // belongs to CalculListRef and so lasts for the whole chain.
          prem = false;
        }
        else if (face)
          for (auto it = list_face.begin(); it != list_face.end();)
          {
            Element& e = *tab_element(it->nbElem);
            it = passe(Positions_locales(e, locaux(e)(it->nbFace))) ? std::next(it) : list_face.erase(it);
          }
        else
          for (auto it = list_arete.begin(); it != list_arete.end();)
          {
            Element& e = *tab_element(it->nbElem);
            it = passe(Positions_locales(e, locaux(e)(it->nbArete))) ? std::next(it) : list_arete.erase(it);
          }
        break;
      }
      default: break;
    }
  }
}
