// Iso-value order of the GiD output: the sets of integration points, the global lists,
// the transfer to the nodes, and the result groups at the points and on the nodes.
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_dure.h"
#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/Gid/Isovaleurs_Gid.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"
#include "reference_elements/ElemGeomC0.h"

namespace
{
template <class T>
void AjoutUniqueEcrGid(List_io<T>& li, const T& x)
{
  // Appends at the end and leaves the order alone. That order matters: the result headings and the
  // values under them both follow it.
  if (std::find(li.begin(), li.end(), x) == li.end())
    li.push_back(x);
}

// Element word of a GaussPoints block (with the opening quote of the mesh name) and
// whether GiD's own point rule applies to n points.
const char* MotGaussGid(Enum_geom g, int n, bool& interne)
{
  // The default holds for points and line elements, whatever n; the surface and volume cases below
  // overwrite it. A triangle with 4 points, for instance, gives false, and its positions are then
  // written out in the block.
  interne = true;
  switch (g)
  {
    case TRIANGLE: case TRIA_AXI: interne = (n == 1 || n == 3 || n == 6); return "Triangle \"";
    case QUADRANGLE: case QUAD_AXI: interne = (n == 1 || n == 4 || n == 9); return "Quadrilateral \"";
    case TETRAEDRE: interne = (n == 4); return "Tetrahedra \"";
    case PENTAEDRE: interne = false; return "Hexahedra \"";
    case HEXAEDRE: interne = (n == 8 || n == 27); return "Hexahedra \"";
    case POINT: case POINT_CP: return "Point \"";
    case POUT: case SEGMENT: case SEG_AXI: return "Linear \"";
    // No word for this geometry: the caller must test for null before printing it.
    default: return nullptr;
  }
}

// Name of a dof in a GiD file: its own name, or that of its kind; cleaned for the quotes.
std::string NomDdlGid(const Ddl_enum_etendu& d)
{
  return Mail_initiale_Gid::NomPourGid(d.Nom_vide() ? Nom_ddl(d.Enum()) : d.Nom());
}

// Merges the per-mesh lists into a sorted global list without repeats and fills the
// presence flags of every mesh.
template <class T>
void GlobaliseGid(const Tableau<List_io<T> >& par_mail, List_io<T>& glob, Tableau<List_io<bool> >& presents)
{
  // Two meshes that keep {A, C} and {B, C} give the global list {A, B, C}, with the flags 1 0 1
  // for the first mesh and 0 1 1 for the second. The flags are ranked like the global list, so
  // they must be rebuilt whenever it changes.
  glob.clear();
  for (int m = 1; m <= par_mail.Taille(); ++m)
  {
    // Works on a copy because merge needs sorted lists and empties its argument; the list of the
    // mesh keeps its own order, on which the variation flags depend.
    List_io<T> copie = par_mail(m);
    copie.sort();
    glob.merge(copie);
    glob.sort();
    // unique removes adjacent equals only, hence the sort before it.
    glob.unique();
  }
  // The flag table can only grow here. Entries beyond the last mesh list receive false throughout,
  // thanks to the rank test that comes before the access to par_mail.
  if (presents.Taille() < par_mail.Taille())
    presents.Change_taille(par_mail.Taille());
  for (int m = 1; m <= presents.Taille(); ++m)
  {
    presents(m).clear();
    for (const T& x : glob)
    {
      const bool p = m <= par_mail.Taille() &&
                     std::find(par_mail(m).begin(), par_mail(m).end(), x) != par_mail(m).end();
      presents(m).push_back(p);
    }
  }
}

// Kind of each entry of a dof list at the nodes: 0 a scalar group, 1 the first component
// of a vector, 2 a further component; written as descriptions when sort is not null.
std::vector<int> GroupesDdlGid(const List_io<Ddl_enum_etendu>& li, std::ostream* sort)
{
  const int dim = ParaGlob::Dimension();
  // The vector gives access by rank, needed to look ahead at the next dim entries.
  std::vector<Ddl_enum_etendu> v(li.begin(), li.end());
  std::vector<int> genre(v.size(), 0);
  auto nom_ddl = [](const Ddl_enum_etendu& d) { return NomDdlGid(d); };
  auto composante = [&](const Ddl_enum_etendu& d, int rang) {
    if (sort == nullptr)
      return;
    // names after the first of a vector are separated by commas
    const char* sep = (rang > 1) ? ", " : " ";
    if (!d.Nom_vide())
    {
      *sort << sep << "\"" << NomDdlGid(d) << "\"";
      return;
    }
    *sort << sep << "\"" << Nom_ddl(d.Enum()) << "\"";
    // A vector heading carries three component names in any dimension. In dimension 1 the single
    // component also writes the names of the next two enum values; in dimension 2 the second
    // component adds the third name.
    if (dim == 1)
      *sort << ", \"" << Nom_ddl(static_cast<Enum_ddl>(d.Enum() + 1)) << "\", \""
            << Nom_ddl(static_cast<Enum_ddl>(d.Enum() + 2)) << "\"";
    else if (dim == 2 && rang == 2)
      *sort << ", \"" << Nom_ddl(static_cast<Enum_ddl>(d.Enum() + 1)) << "\"";
  };
  // c is the number of components already treated in the open vector, 0 when none is open. In
  // dimension 3 it goes 1, 2, 3, and the next entry, finding c equal to dim, starts a new group.
  int c = 0;
  for (std::size_t k = 0; k < v.size(); ++k)
  {
    const Ddl_enum_etendu& d = v[k];
    if (c > 0 && c < dim)
    {
      ++c;
      genre[k] = 2;
      composante(d, c);
      continue;
    }
    const EnumTypeGrandeur t = d.TypeDeGrandeur();
    // A vector also needs dim entries left in the list, which keeps the look-ahead below within
    // bounds.
    bool vecteur = (t == VECTEUR || t == COORDONNEE || t == COORDONNEEB || t == COORDONNEEH) &&
                   k + static_cast<std::size_t>(dim) <= v.size();
    if (vecteur)
    {
      // The entries must be the complete family in order, starting at its first dof. In dimension
      // 3, a list that holds just the second and third components fails the test at both, and each
      // becomes a scalar group.
      const int premier = PremierDdlFamille(d.Enum());
      for (int j = 0; j < dim && vecteur; ++j)
        vecteur = v[k + j].Nom_vide() && v[k + j].Enum() == premier + j;
    }
    if (vecteur)
    {
      genre[k] = 1;
      if (sort != nullptr)
        *sort << "\n ResultDescription \"" << Mail_initiale_Gid::NomPourGid(d.NomGenerique()) << "\" Vector "
              << "\n  ComponentNames ";
      composante(d, 1);
      // In dimension 1 the vector is complete with its first component, so nothing is left open.
      c = (dim == 1) ? 0 : 1;
    }
    else
    {
      genre[k] = 0;
      c = 0;
      if (sort != nullptr)
        *sort << "\n ResultDescription \"" << nom_ddl(d) << "\" Scalar ";
    }
  }
  return genre;
}

// Pads that close a vector group so that it gives three numbers.
void FermeVecteurGid(std::ostream& sort, bool en_y)
{
  // Pads by dimension: in dimension 1 the value is followed by two zeros, or by one when en_y is
  // set since the caller has already written a zero before the value; in dimension 2 by one zero;
  // in dimension 3 by nothing.
  const int dim = ParaGlob::Dimension();
  if (dim == 1)
  {
    sort << "  0.   ";
    if (!en_y)
      sort << "  0.   ";
  }
  else if (dim == 2)
    sort << "  0.   ";
}
}  // namespace

// Gives the program's number of the point to write at rank l in GiD's order. For a triangle with 3
// points, ranks 1, 2, 3 read points 3, 1, 2. Each table is a permutation of 1 to n, so a loop over
// l visits every point once.
int Isovaleurs_Gid::Ordre_pt_Gid(Enum_geom g, int n, int l)
{
  static const int tri3[] = {3, 1, 2};
  static const int tri6[] = {4, 5, 6, 3, 1, 2};
  static const int qua4[] = {1, 2, 4, 3};
  static const int qua9[] = {1, 3, 9, 7, 2, 6, 8, 4, 5};
  static const int tet4[] = {1, 4, 3, 2};
  static const int hex8[] = {8, 4, 2, 6, 7, 3, 1, 5};
  static const int hex27[] = {1,  3,  9,  7,  19, 21, 27, 25, 2,  6,  8,  4,  10, 12,
                              18, 16, 20, 24, 26, 22, 5,  11, 15, 17, 13, 23, 14};
  // Protects the table accesses. An out-of-range rank comes back unchanged, like the ranks of the
  // geometries and point counts that have no table.
  if (l < 1 || l > n)
    return l;
  // For triangles, quadrangles, tetrahedra and hexahedra, the counts above 1 handled here are
  // those that MotGaussGid declares internal. The two must change together: where GiD places the
  // points itself, the values have to follow its order.
  switch (g)
  {
    case TRIANGLE: case TRIA_AXI:
      if (n == 3) return tri3[l - 1];
      if (n == 6) return tri6[l - 1];
      break;
    case QUADRANGLE: case QUAD_AXI:
      if (n == 4) return qua4[l - 1];
      if (n == 9) return qua9[l - 1];
      break;
    case TETRAEDRE:
      if (n == 4) return tet4[l - 1];
      break;
    case HEXAEDRE:
      if (n == 8) return hex8[l - 1];
      if (n == 27) return hex27[l - 1];
      break;
    default: break;
  }
  return l;
}

// Drives one increment: on the first useful call it builds the point sets, the global lists and
// the containers at the nodes, then it writes the results at the points and finally at the nodes.
void Isovaleurs_Gid::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail_, bool, LesReferences*,
                              LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts* lesContacts,
                              Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                              const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  if (!actif || lesMail_ == nullptr || mailInitial == nullptr || entreePrinc.Sort_resultat_Gid() == nullptr)
    return;
  std::ostream& sort = *entreePrinc.Sort_resultat_Gid();
  // the sets are declared once per pass, even when the first listed increment comes again
  // as a first increment
  std::ostream rien(nullptr);
  // A stream with a null buffer discards what is sent to it, so the sets and maps can be built in
  // memory without writing their blocks.
  std::ostream& flux = (incre == 0 && ecriture_retenue) ? rien : sort;
  // The order inside this block counts: the global lists must exist before the transfer containers
  // are created from them and before the contact quantities are picked out of them.
  if (!sets_faits)
  {
    ExeOrdrePremierIncrement(tab_mail, lesMail_, flux);
    GlobalisationListSurTousLesMaillagesPourLesNoeuds();
    InitPremierIncrExecutionTransfertAuxNoeuds();
    // the contact quantities among the chosen ones get their containers at the nodes
    listeContact_retenu.clear();
    if (lesContacts != nullptr)
    {
      lesContacts->List_reduite_aux_contact(glob_noeud_evoluee_retenue, listeContact_retenu);
      for (TypeQuelconque& q : listeContact_retenu)
        lesMail_->AjoutConteneurAuNoeud(q);
    }
    sets_faits = true;
  }
  // at increment 0 the elements and nodes no longer hold the initial state (it is drawn
  // with the first computed or read increment): no result group is written for it
  if (&flux == &rien || incre == 0)
    return;
  // The points come before the nodes, because with the transfer active this step brings to the
  // nodes the values that the writing at the nodes reads back.
  EcritureAuxPtInteg(tab_mail, lesMail_, sort, incre);
  // the contact quantities at the nodes as the contact elements give them now
  if (!listeContact_retenu.empty() && lesContacts != nullptr)
  {
    // The containers are put back to their defaults before the contacts fill them, so a node that
    // no contact updates does not keep the value of an earlier increment.
    lesMail_->Init_par_defaut_conteneurs(listeContact_retenu);
    lesContacts->Mise_a_jour_Pour_Grandeur_particuliere(listeContact_retenu);
  }
  EcritureAuxNoeuds(tab_mail, lesMail_, sort, incre);
}

// Declares the integration point sets and links quantities to them. For each sub-mesh, the
// families of the kept dofs lead to geometries, a geometry gives a named set, and the maps then
// list under that name the quantities to be written on it.
void Isovaleurs_Gid::ExeOrdrePremierIncrement(const Tableau<int>& tab_mail, LesMaillages* lesMail_,
                                              std::ostream& sort)
{
  const int nbdig = ParaGlob::NbdigdoGR();
  // Everything is rebuilt from empty, since names and lists from an earlier pass would otherwise
  // mix with the new ones.
  liste_P_gauss.clear();
  map_gauss_ddl.clear();
  map_gauss_evoluee.clear();
  map_gauss_particulier.clear();
  tab_point_gauss.Change_taille(tab_mail.Taille());
  const Tableau<Tableau<List_io<Element*> > >& sous = mailInitial->Tableau_de_sous_maillage();
  const Tableau<List_io<std::string> >& noms_sous = mailInitial->Tab_listes_nom_sousMaillage();
  const Tableau<List_io<Element::Signature> >& types = mailInitial->Tab_liste_type_element();
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    // Components of one family share the same integration points, so a family is recorded once, by
    // its first dof; the three kinds of kept quantities feed the same list.
    std::vector<Enum_ddl> familles;
    auto ajoute = [&familles](Enum_ddl e) {
      const Enum_ddl f = PremierDdlFamille(e);
      if (std::find(familles.begin(), familles.end(), f) == familles.end())
        familles.push_back(f);
    };
    const bool choisi = m <= tabelement_type_ddl_retenu.Taille();
    if (choisi)
    {
      for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(m)) ajoute(d.Enum());
      for (const TypeQuelconque& q : tabelement_evoluee_retenue(m)) ajoute(q.Enum());
      for (const TypeQuelconque& q : tabelement_particulier_retenu(m)) ajoute(q.Enum());
    }
    const int nb_sous = (m <= types.Taille()) ? static_cast<int>(types(m).size()) : 0;
    tab_point_gauss(i).Change_taille(nb_sous);
    // per sub-mesh, the set name of each family
    std::vector<std::vector<std::string> > slots(nb_sous, std::vector<std::string>(NbEnum_ddl() + 1));
    auto inom = (nb_sous > 0) ? noms_sous(m).begin() : List_io<std::string>::const_iterator();
    auto itype = (nb_sous > 0) ? types(m).begin() : List_io<Element::Signature>::const_iterator();
    // The two iterators advance in the loop header so that they stay level with k even when the
    // body leaves through continue.
    for (int k = 1; k <= nb_sous; ++k, ++inom, ++itype)
    {
      std::list<P_gauss> du_sous;
      const List_io<Element*>& elems = sous(m)(k);
      // Without an element there is no geometry to ask for, and without a family nothing to write:
      // the sub-mesh gets no set and its names stay empty.
      if (elems.empty() || familles.empty())
      {
        tab_point_gauss(i)(k).Change_taille(0);
        continue;
      }
      // The first element stands for the whole sub-mesh, whose elements are taken to share one
      // geometry and one integration scheme.
      Element& e = *elems.front();
      for (std::size_t r = 0; r < familles.size(); ++r)
      {
        const Enum_ddl f = familles[r];
        const ElemGeomC0& g = e.ElementGeometrie(f);
        const P_gauss cle(&g, "", m);
        auto it = std::find(liste_P_gauss.begin(), liste_P_gauss.end(), cle);
        // The set is already known: its name is reused and no second GaussPoints block is written,
        // but the sub-mesh still records it for its own results.
        if (it != liste_P_gauss.end())
        {
          const P_gauss nouveau(it->elemgeom, it->nom_groupe, m);
          liste_P_gauss.push_front(nouveau);
          slots[k - 1][f] = nouveau.nom_groupe;
          // Two families integrated on the same points lead to the same set; entering it twice
          // would write its result group twice for this sub-mesh.
          if (std::find(du_sous.begin(), du_sous.end(), nouveau) == du_sous.end())
            du_sous.push_front(nouveau);
          continue;
        }
        // The name joins the sub-mesh name, the rank of the family, the mesh and three numbers
        // from the geometry. For a sub-mesh N of mesh 2 and the first family it starts with
        // gr_ptInteg_:N_nbddl_1_m_2_, followed by the three numbers without separators. It is also
        // the key of all the map_gauss tables.
        const std::string nom = "gr_ptInteg_:" + *inom + "_nbddl_" + std::to_string(r + 1) + "_m_" +
                                std::to_string(m) + "_" + std::to_string(static_cast<int>(g.TypeGeometrie())) +
                                std::to_string(static_cast<int>(g.TypeInterpolation())) + std::to_string(g.Nbi());
        const P_gauss nouveau(&g, nom, m);
        liste_P_gauss.push_front(nouveau);
        du_sous.push_front(nouveau);
        slots[k - 1][f] = nom;
        // its GaussPoints block
        const Enum_PiPoCo pipoco = e.PoutrePlaqueCoque();
        // Plates and shells declare their surface points instead of the count that covers the
        // thickness as well.
        const int nb_pt = (pipoco == PLAQUE || pipoco == COQUE) ? e.NbPtIntegSurface(f) : e.NbPtInteg(f);
        const Enum_geom geom = itype->id_geom;
        bool interne = true;
        const char* mot = MotGaussGid(geom, nb_pt, interne);
        if (geom == PENTAEDRE)
          std::cout << "\n warning : la sortie GID aux pt d'integ pour les pentaedres n'est pas correcte pour"
                       " l'instant, mais la valeur"
                    << " aux noeuds est correcte\n";
        if (mot == nullptr)
          std::cout << "\nErreur : cas d'element non traite par Gid !" << Nom_geom(geom)
                    << " **********  attention, le fichier de sortie isovaleur ne sera pas exploitable !!!\n";
        sort << "\n \n    #  definition des positions de points de gauss : maillage: "
             << Mail_initiale_Gid::NomPourGid(lesMail_->NomMaillage(m)) << "\n";
        sort << "\n GaussPoints \"" << nom << "\" " << "Elemtype ";
        if (mot != nullptr)
          sort << mot;
        // The word already ends with an opening quote, so the sub-mesh name and the closing quote
        // follow it directly: Triangle "N".
        sort << *inom << "\" ";
        if (geom == POUT || geom == SEGMENT || geom == SEG_AXI)
          sort << "\n Nodes not included ";
        sort << "\n   Number Of Gauss Points: " << nb_pt;
        if (interne)
          sort << "\n   Natural Coordinates: Internal ";
        else
        {
          sort << "\n   Natural Coordinates: Given ";
          if (pipoco == NON_PoutrePlaqueCoque)
          {
            // The positions come from the geometry of the element; the double bound never asks it
            // for a point it does not have.
            for (int j = 1; j <= nb_pt && j <= g.Nbi(); ++j)
            {
              sort << "\n  ";
              g.CoorPtInteg(j).Affiche(sort, nbdig);
            }
          }
          else if (pipoco == COQUE && e.ElementGeometrieSurface(f) != nullptr)
          {
            const ElemGeomC0& gs = *e.ElementGeometrieSurface(f);
            for (int j = 1; j <= nb_pt && j <= gs.Nbi(); ++j)
            {
              sort << "\n  ";
              gs.CoorPtInteg(j).Affiche(sort, nbdig);
            }
          }
          else
          {
            std::cout << " \n cas non pris en compte : element " << Nom_Enum_PiPoCo(pipoco);
            e.Affiche(1);
          }
        }
        sort << "\n End gausspoints \n";
      }
      Tableau<P_gauss>& t = tab_point_gauss(i)(k);
      t.Change_taille(static_cast<int>(du_sous.size()));
      // Sets were pushed at the front of du_sous, so filling from the last index restores the
      // order of creation: with two sets, the front one, found last, goes to index 2 and the other
      // to index 1.
      int j = static_cast<int>(du_sous.size());
      for (const P_gauss& p : du_sous)
        t(j--) = p;
    }
    if (!choisi)
      continue;
    // Done once all the slots of the mesh are filled. Each quantity finds its set through its
    // family, and the test for an empty name avoids creating a map entry for a sub-mesh without a
    // set.
    for (int l = 0; l < nb_sous; ++l)
    {
      for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(m))
      {
        const std::string& nom = slots[l][PremierDdlFamille(d.Enum())];
        // The entry is created with the first quantity it receives, so a name missing from the map
        // later means that no scalar has to be written on that set.
        if (!nom.empty()) AjoutUniqueEcrGid(map_gauss_ddl[nom], d);
      }
      for (const TypeQuelconque& q : tabelement_evoluee_retenue(m))
      {
        const std::string& nom = slots[l][PremierDdlFamille(q.Enum())];
        if (!nom.empty()) AjoutUniqueEcrGid(map_gauss_evoluee[nom], q);
      }
      for (const TypeQuelconque& q : tabelement_particulier_retenu(m))
      {
        const std::string& nom = slots[l][PremierDdlFamille(q.Enum())];
        if (!nom.empty()) AjoutUniqueEcrGid(map_gauss_particulier[nom], q);
      }
    }
  }
  // Working containers, one copy of the list per integration point, indexed by the program's point
  // number. They keep the order of the source list, so the values written from them match the
  // headings written from map_gauss_evoluee and map_gauss_particulier.
  map_gauss_tab_evoluee.clear();
  map_gauss_tab_particulier.clear();
  for (int i = 1; i <= tab_point_gauss.Taille(); ++i)
    for (int k = 1; k <= tab_point_gauss(i).Taille(); ++k)
      for (int s = 1; s <= tab_point_gauss(i)(k).Taille(); ++s)
      {
        const P_gauss& p = tab_point_gauss(i)(k)(s);
        const int n = p.elemgeom->Nbi();
        auto ie = map_gauss_evoluee.find(p.nom_groupe);
        if (ie != map_gauss_evoluee.end())
          map_gauss_tab_evoluee[p.nom_groupe] = Tableau<List_io<TypeQuelconque> >(n, ie->second);
        auto ip = map_gauss_particulier.find(p.nom_groupe);
        if (ip != map_gauss_particulier.end())
          map_gauss_tab_particulier[p.nom_groupe] = Tableau<List_io<TypeQuelconque> >(n, ip->second);
      }
}

// Needed because the nodes of all the meshes are written in a single result group: the columns
// must be common, and the flags tell which of them a given mesh really fills.
void Isovaleurs_Gid::GlobalisationListSurTousLesMaillagesPourLesNoeuds()
{
  GlobaliseGid(tabnoeud_type_ddl_retenu, glob_noeud_ddl_retenu, present_noeud_ddl);
  GlobaliseGid(tabnoeud_type_ddlEtendu_retenu, glob_noeud_ddlEtendu_retenu, present_noeud_ddlEtendu);
  GlobaliseGid(tabnoeud_evoluee_retenue, glob_noeud_evoluee_retenue, present_noeud_evoluee);
  GlobaliseGid(tabelement_type_ddl_retenu, glob_elem_ddl_retenu, present_elem_ddl);
  GlobaliseGid(tabelement_evoluee_retenue, glob_elem_evoluee_retenue, present_elem_evoluee);
  GlobaliseGid(tabelement_particulier_retenu, glob_elem_particulier_retenu, present_elem_particulier);
  // The table holds pointers to the member lists themselves, not copies, so these lists must
  // outlive its use. Rank 1 is for the evolved quantities and rank 2 for the particular ones; an
  // empty list is given as null.
  tab_conteneurs_transfert(1) = glob_elem_evoluee_retenue.empty() ? nullptr : &glob_elem_evoluee_retenue;
  tab_conteneurs_transfert(2) = glob_elem_particulier_retenu.empty() ? nullptr : &glob_elem_particulier_retenu;
}

// Prepares the nodes to receive the point values. All the meshes get containers for the global
// lists, including quantities chosen for another mesh; the presence flags sort them out when
// writing.
void Isovaleurs_Gid::InitPremierIncrExecutionTransfertAuxNoeuds()
{
  if (!transfert_aux_noeuds || lesMail == nullptr)
    return;
  for (int m = 1; m <= lesMail->NbMaillage(); ++m)
    lesMail->AjoutConteneurAuNoeud(m, glob_elem_ddl_retenu, tab_conteneurs_transfert);
}

// Writes one result group per sub-mesh and per set. With the transfer active, each element also
// sends its point values to its nodes; the opening call before the loops and the closing call
// after them must enclose all these contributions.
void Isovaleurs_Gid::EcritureAuxPtInteg(const Tableau<int>& tab_mail, LesMaillages* lesMail_, std::ostream& sort,
                                        int incre)
{
  const int nbdig = ParaGlob::NbdigdoGR();
  sort << std::setprecision(nbdig);
  if (transfert_aux_noeuds)
    lesMail_->InitUpdateAuNoeud(glob_elem_ddl_retenu, tab_conteneurs_transfert, cas_transfert);
  const Tableau<Tableau<List_io<Element*> > >& sous = mailInitial->Tableau_de_sous_maillage();
  Tableau<Tableau<double> > valeurs;
  // tab_point_gauss follows the rank i in tab_mail, whereas the initial mesh and its sub-meshes
  // follow the mesh number m; the two indices differ as soon as the listed meshes do not start at
  // 1 without gaps.
  for (int i = 1; i <= tab_mail.Taille() && i <= tab_point_gauss.Taille(); ++i)
  {
    const int m = tab_mail(i);
    // Shift that separates the element numbers of the meshes in the common file: with a shift of
    // 100, element 5 is written as 105.
    const int decal = mailInitial->DecalNumElement(m);
    for (int k = 1; k <= tab_point_gauss(i).Taille(); ++k)
    {
      const Tableau<P_gauss>& sets = tab_point_gauss(i)(k);
      for (int s = 1; s <= sets.Taille(); ++s)
      {
        const P_gauss& pg = sets(s);
        auto id = map_gauss_ddl.find(pg.nom_groupe);
        // A null pointer stands for a set without scalars; the tests below use it for the heading,
        // the values and the transfer.
        const List_io<Ddl_enum_etendu>* D = (id != map_gauss_ddl.end()) ? &id->second : nullptr;
        auto ite = map_gauss_tab_evoluee.find(pg.nom_groupe);
        // The two maps go together: ie gives the list for the headings and the model for the
        // transfer, ite the containers that receive the values point by point.
        auto ie = map_gauss_evoluee.find(pg.nom_groupe);
        const bool avec_T = ite != map_gauss_tab_evoluee.end() && ie != map_gauss_evoluee.end();
        auto itp = map_gauss_tab_particulier.find(pg.nom_groupe);
        auto ip = map_gauss_particulier.find(pg.nom_groupe);
        const bool avec_P = ip != map_gauss_particulier.end() && itp != map_gauss_tab_particulier.end();
        sort << "\n ResultGroup  \"calcul_mecanique\" " << incre << " OnGaussPoints  \"" << pg.nom_groupe << "\" ";
        // The mesh number ends the name, so the same dof written for two meshes gives two distinct
        // results.
        if (D != nullptr)
          for (const Ddl_enum_etendu& d : *D)
            sort << "\n ResultDescription \"" << NomDdlGid(d) << "_" << m
                 << "\" Scalar ";
        if (avec_T)
          for (const TypeQuelconque& q : ie->second)
            EnteteSortieIsovaleurs_G_Quelconque(sort, q, false);
        if (avec_P)
          for (const TypeQuelconque& q : ip->second)
            EnteteSortieIsovaleurs_G_Quelconque(sort, q, false);
        sort << "\n \n Values ";
        const int n = pg.elemgeom->Nbi();
        // One row per integration point, or none when the set has no scalar.
        valeurs.Change_taille(D != nullptr ? n : 0);
        for (Element* el : sous(m)(k))
        {
          sort << "\n" << el->Num_elt_const() + decal << " ";
          const Enum_geom geom = el->Id_geometrie();
          for (int l = 1; l <= n; ++l)
          {
            // l is the rank of the line in the file and a the program's point number. Values are
            // computed and stored under a, so the transfer to the nodes sees the program's
            // numbering while the file follows GiD's.
            const int a = Ordre_pt_Gid(geom, n, l);
            if (D != nullptr)
            {
              valeurs(a) = el->Valeur_a_diff_temps(absolu, TEMPS_tdt, *D, a);
              for (int j = 1; j <= valeurs(a).Taille(); ++j)
                sort << std::setprecision(nbdig) << valeurs(a)(j) << " ";
            }
            if (avec_T)
            {
              // The containers are filled in place and used again for the next element, so they
              // hold the values of the current element only.
              el->ValTensorielle_a_diff_temps(absolu, TEMPS_tdt, ite->second(a), a);
              for (const TypeQuelconque& q : ite->second(a))
                SortieGrandeursQuelconque(sort, q);
            }
            if (avec_P)
            {
              el->Grandeur_particuliere(absolu, itp->second(a), a);
              for (const TypeQuelconque& q : itp->second(a))
                SortieGrandeursQuelconque(sort, q);
            }
            // Line break between two points; the last one needs none, as the next element or the
            // end of the block starts its own line.
            if (l < n && (D != nullptr || avec_T || avec_P))
              sort << "\n   ";
          }
          // Must stay after the loop over the points, when all of them are filled, and before the
          // next element overwrites the containers.
          if (transfert_aux_noeuds)
          {
            if (D != nullptr)
              lesMail_->TransfertPtIntegAuNoeud(m, *el, *D, valeurs, 1);
            if (avec_T)
              lesMail_->TransfertPtIntegAuNoeud(m, *el, ite->second, ie->second, 1);
            if (avec_P)
              lesMail_->TransfertPtIntegAuNoeud(m, *el, itp->second, ip->second, 1);
          }
        }
        sort << "\n End Values \n";
      }
    }
  }
  // Closes the transfer once every element of the listed meshes has contributed; the writing at
  // the nodes reads the result.
  if (transfert_aux_noeuds)
    lesMail_->FinTransfertPtIntegAuNoeud(glob_elem_ddl_retenu, tab_conteneurs_transfert, cas_transfert);
}

// Writes a single result group for all the listed meshes. Headings and node values follow the same
// sequence: dofs, extended dofs, evolved quantities, then the three transferred lists. A list
// moved in one part must be moved in the other.
void Isovaleurs_Gid::EcritureAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail_, std::ostream& sort,
                                       int incre)
{
  const bool tr = transfert_aux_noeuds;
  // Leaves before the heading, so that no empty group is opened. The lists coming from the
  // elements count only when they are transferred.
  if (glob_noeud_ddl_retenu.empty() && glob_noeud_ddlEtendu_retenu.empty() && glob_noeud_evoluee_retenue.empty() &&
      (!tr || (glob_elem_ddl_retenu.empty() && glob_elem_evoluee_retenue.empty() &&
               glob_elem_particulier_retenu.empty())))
    return;
  const int nbdig = ParaGlob::NbdigdoGR();
  sort << std::setprecision(nbdig);
  sort << "\n ResultGroup  \"calcul_mecanique\" " << incre << " OnNodes ";
  // Writes the headings and keeps the kind of each entry, so that the values below are grouped and
  // padded exactly as announced.
  std::vector<int> genre_a = GroupesDdlGid(glob_noeud_ddl_retenu, &sort);
  std::vector<int> genre_b = GroupesDdlGid(glob_noeud_ddlEtendu_retenu, &sort);
  {
    for (const TypeQuelconque& q : glob_noeud_evoluee_retenue)
      EnteteSortieIsovaleurs_G_Quelconque(sort, q, true);
    if (tr)
    {
      for (const Ddl_enum_etendu& d : glob_elem_ddl_retenu)
        sort << "\n ResultDescription \"" << NomDdlGid(d) << "\" Scalar ";
      for (const TypeQuelconque& q : glob_elem_evoluee_retenue)
        EnteteSortieIsovaleurs_G_Quelconque(sort, q, true);
      for (const TypeQuelconque& q : glob_elem_particulier_retenu)
        EnteteSortieIsovaleurs_G_Quelconque(sort, q, true);
    }
  }
  sort << "\n \n Values ";
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    // Same principle as for the elements: the node numbers are shifted mesh by mesh.
    const int decal = mailInitial->DecalNumNoeud(m);
    // flags of mesh m for the global lists, by rank
    auto drapeaux = [m](const Tableau<List_io<bool> >& t) {
      return (m <= t.Taille()) ? isogmsh::Drapeaux(t(m)) : std::vector<bool>();
    };
    const std::vector<bool> pa = drapeaux(present_noeud_ddl), pb = drapeaux(present_noeud_ddlEtendu),
                            pc = drapeaux(present_noeud_evoluee), pd = drapeaux(present_elem_ddl),
                            pe = drapeaux(present_elem_evoluee), pf = drapeaux(present_elem_particulier);
    // variation flag of each global dof for mesh m
    std::vector<bool> var;
    // A dof does not have the same rank in the list of the mesh and in the global one, so its flag
    // is looked up by equality. With {A, C} flagged 1 0 in the mesh and {A, B, C} globally, var
    // becomes 1 0 0. A dof absent from the mesh, or without a flag, counts as a value.
    for (const Ddl_enum_etendu& d : glob_noeud_ddl_retenu)
    {
      bool v = false;
      if (m <= tabnoeud_type_ddl_retenu.Taille() && m <= choix_var_ddl.Taille())
      {
        auto iv = choix_var_ddl(m).begin();
        for (const Ddl_enum_etendu& e : tabnoeud_type_ddl_retenu(m))
        {
          const bool f = (iv != choix_var_ddl(m).end()) ? *iv++ : false;
          if (e == d)
          {
            v = f;
            break;
          }
        }
      }
      var.push_back(v);
    }
    // A rank beyond the flags counts as absent, which also covers a mesh with no flag list.
    auto flag = [](const std::vector<bool>& p, std::size_t k) { return k < p.size() && p[k]; };
    const int nbn = lesMail_->Nombre_noeud(m);
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& no = lesMail_->Noeud_LesMaille(m, j);
      sort << "\n" << no.Num_noeud() + decal << " ";
      // lists a and b: groups of dofs, vectors closed by their pads
      for (int liste = 0; liste < 2; ++liste)
      {
        const List_io<Ddl_enum_etendu>& li = (liste == 0) ? glob_noeud_ddl_retenu : glob_noeud_ddlEtendu_retenu;
        const std::vector<int>& genre = (liste == 0) ? genre_a : genre_b;
        const std::vector<bool>& pres = (liste == 0) ? pa : pb;
        // A vector is closed when the next entry that is not one of its components arrives, or
        // after the loop if it ends the list.
        bool vecteur_ouvert = false;
        std::size_t k = 0;
        for (const Ddl_enum_etendu& d : li)
        {
          if (genre[k] != 2 && vecteur_ouvert)
          {
            FermeVecteurGid(sort, sortie_ddl_1D_en_y);
            vecteur_ouvert = false;
          }
          if (genre[k] == 1)
            vecteur_ouvert = true;
          // A quantity not chosen for this mesh is written as 0, so that each node line keeps as
          // many numbers as the headings announce. The variation applies to the first list only,
          // as var is ranked on it.
          const double v = flag(pres, k) ? isogmsh::ValeurDdl(no, d, liste == 0 && var[k]) : 0.;
          // Moves the single component of dimension 1 to the second place: the line reads 0, v, 0
          // once the vector is closed.
          if (dim == 1 && sortie_ddl_1D_en_y && genre[k] == 1)
            sort << "    0.     ";
          sort << std::setw(nbdig) << v << " ";
          ++k;
        }
        if (vecteur_ouvert)
          FermeVecteurGid(sort, sortie_ddl_1D_en_y);
      }
      // When the mesh did not choose the quantity, or the node does not carry it, the model from
      // the global list is written in its place: it has the same layout, so the columns stay
      // aligned.
      auto typees = [&](const List_io<TypeQuelconque>& li, const std::vector<bool>& pres) {
        std::size_t k = 0;
        for (const TypeQuelconque& q : li)
        {
          if (flag(pres, k) && no.Existe_ici(q.EnuTypeQuelconque()))
            SortieGrandeursQuelconque(sort, no.Grandeur_quelconque(q.EnuTypeQuelconque()));
          else
            SortieGrandeursQuelconque(sort, q);
          ++k;
        }
      };
      typees(glob_noeud_evoluee_retenue, pc);
      if (tr)
      {
        std::size_t k = 0;
        for (const Ddl_enum_etendu& d : glob_elem_ddl_retenu)
        {
          // Presence in the choice of the mesh is not enough: the node must also hold the dof,
          // otherwise a zero keeps the column.
          if (flag(pd, k) && no.Existe_ici_ddlEtendu(d))
            sort << std::setw(nbdig) << no.DdlEtendue(d).ConstValeur() << " ";
          else
            sort << "    0.     ";
          ++k;
        }
        typees(glob_elem_evoluee_retenue, pe);
        typees(glob_elem_particulier_retenu, pf);
      }
    }
  }
  // Closes the group once, after the last mesh, since all the meshes share the heading written
  // above.
  sort << "\n End Values \n";
}
