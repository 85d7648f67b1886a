// Initial-mesh order of the Gmsh output: offsets, mesh file, references, sub-meshes.
#include "output/gmsh/Mail_initiale_Gmsh.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "reference_elements/ElemGeomC0.h"

namespace
{
const char* const kBarre = "\n // ============================================================";
// Point elements are grouped 30 to a physical tag.
const int kTaillePaquet = 30;

// Interpolations that Code_Gmsh reduces to a three-node triangle, whatever the number of nodes the
// element has.
bool Coquille_3(Enum_interpol i)
{
  return i == SFE1 || i == SFE2 || i == SFE3 || i == SFE3C || i == SFE1_3D || i == SFE2_3D || i == SFE3_3D ||
         i == SFE3C_3D;
}
}  // namespace

Mail_initiale_Gmsh::Mail_initiale_Gmsh()
  : OrdreVisu(".................................maillage initiale", "visualisation des maillages initiaux", "mi")
{
}

// The reference pointers are copied, so both orders point to the same Reference objects. The table
// of integration point elements starts empty in the copy and is filled again when
// SortieDesElements writes the references.
Mail_initiale_Gmsh::Mail_initiale_Gmsh(const Mail_initiale_Gmsh& a)
  : OrdreVisu(a),
    tabtab_sous_mesh(a.tabtab_sous_mesh),
    tabli_sig_elem(a.tabli_sig_elem),
    tabli_sous_mesh(a.tabli_sous_mesh),
    decal_noeud(a.decal_noeud),
    decal_element(a.decal_element),
    nb_total_noeud(a.nb_total_noeud),
    nb_total_element(a.nb_total_element),
    nb_total_ref(a.nb_total_ref),
    sortie_references(a.sortie_references),
    tab_nom_tout_ref(a.tab_nom_tout_ref),
    tab_ref(a.tab_ref),
    tab_tag_ref(a.tab_tag_ref),
    t_jonction_N_Pt(a.t_jonction_N_Pt),
    nb_pti_ref(a.nb_pti_ref),
    nb_ref_pti(a.nb_ref_pti),
    t_jonction_pti(),
    t_dim_ref(a.t_dim_ref),
    tabelement_type_gmsh(a.tabelement_type_gmsh),
    considerer_homothetie(a.considerer_homothetie),
    t_homothetie(a.t_homothetie),
    t_orig(a.t_orig),
    t_fact_mult(a.t_fact_mult),
    ancien_format(a.ancien_format)
{
}

// Makes a name usable both as a file name and inside quotes in a Gmsh file. In a run of dots every
// second one is replaced, so "a..b" becomes "a._b" and "..." becomes "._.". The result is never
// empty, but two different names can end up equal: "a/b" and "a\b" both give "a_b".
std::string Mail_initiale_Gmsh::Nom_sur_Gmsh(const std::string& nom)
{
  std::string s;
  s.reserve(nom.size());
  for (char c : nom)
  {
    // Where char is signed, accented bytes are negative and would pass for control characters in
    // the test below. The conversion keeps them in the name.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == '"' || u < 32 || u == 127)
      s += '_';
    else if (c == '.' && !s.empty() && s.back() == '.')
      s += '_';  // no ".." is left
    else
      s += c;
  }
  if (s.empty())
    s = "_";
  return s;
}

// ------------------------------------------------------------------ element kinds

int Mail_initiale_Gmsh::Code_Gmsh(Enum_geom geom, Enum_interpol interpol, int nb_noeud, int& nb_ecrits)
{
  // The result is the Gmsh code, or 0 when the element has none, and nb_ecrits tells how many
  // nodes the caller must write. It starts at the full node count and is lowered for elements
  // drawn with fewer nodes than they have.
  nb_ecrits = nb_noeud;
  int code = 0;
  bool geom_connue = true;
  switch (geom)
  {
    case TRIANGLE:
    case TRIA_AXI:
      if (interpol == LINEAIRE)
        code = 2;
      else if (interpol == QUADRACOMPL)
        code = 9;
      else if (interpol == CUBIQUE)
        code = 21;
      else if (Coquille_3(interpol))
      {
        // Only the nodes of the triangle are drawn; the others of the shell element are left out.
        // With six nodes, nb_ecrits falls to 3 and the check at the end still holds because 6 is
        // at least 3.
        code = 2;
        nb_ecrits = 3;
      }
      else if (interpol == QSFE3 || interpol == QSFE1)
      {
        code = 9;
        nb_ecrits = 6;
      }
      break;
    case QUADRANGLE:
    case QUAD_AXI:
      code = (interpol == LINEAIRE)      ? 3
             : (interpol == QUADRATIQUE) ? 16
             : (interpol == QUADRACOMPL) ? 10
             : (interpol == CUBIQUE)     ? 36
                                         : 0;
      break;
    case TETRAEDRE:
      code = (interpol == LINEAIRE) ? 4 : (interpol == QUADRACOMPL) ? 11 : 0;
      break;
    case PENTAEDRE:
      code = (interpol == LINEAIRE) ? 6 : (interpol == QUADRATIQUE) ? 18 : (interpol == QUADRACOMPL) ? 13 : 0;
      break;
    case HEXAEDRE:
      code = (interpol == LINEAIRE) ? 5 : (interpol == QUADRATIQUE) ? 17 : (interpol == QUADRACOMPL) ? 12 : 0;
      break;
    case SEGMENT:
    case SEG_AXI:
    case POUT:
      if (interpol == LINEAIRE || interpol == BIE1)
        code = 1;
      else if (interpol == QUADRATIQUE || interpol == QUADRACOMPL || interpol == BIE2)
        code = 8;
      break;
    case PS1:
      // the plane beam's three nodes along its axis, the middle one second
      if (interpol == CUBIQUE) code = 8;
      break;
    case POINT:
    case POINT_CP:
      code = 15;
      break;
    default:
      // Kept apart from a known geometry with an unsupported interpolation, so that the message
      // names the right cause.
      geom_connue = false;
      break;
  }
  if (code != 0)
  {
    // a node table shorter than the Gmsh element would be read past its end
    const int nb_gmsh = Visualisation_Gmsh::Tab_GmshKor()(code).Taille();
    // Two conditions are needed. The first catches a count that does not fit the code, such as a
    // linear triangle holding four nodes. The second catches a reduced element that is too short:
    // QSFE3 with five nodes sets nb_ecrits to 6, which suits code 9, yet a sixth node could not be
    // read.
    if (nb_ecrits != nb_gmsh || nb_noeud < nb_ecrits)
    {
      std::cout << "\nErreur : element " << Nom_geom(geom) << " " << Nom_interpol(interpol) << " a " << nb_noeud
                << " noeuds, alors que Gmsh en attend " << nb_gmsh
                << " **********  attention, le fichier de sortie ne sera pas exploitable !!!\n";
      code = 0;
      nb_ecrits = nb_noeud;
    }
    return code;
  }
  nb_ecrits = nb_noeud;
  if (!geom_connue)
    std::cout << "\nErreur : cas d'element non traite par Gmsh !";
  else
    std::cout << "\nErreur : cas d'element + interpolation non traite par Gmsh !";
  std::cout << Nom_geom(geom) << " " << Nom_interpol(interpol)
            << " **********  attention, le fichier de sortie ne sera pas exploitable !!!\n";
  return 0;
}

// Writes one element line and, with enreg, records its code. In that case tag is the position of
// the mesh in tab_mail and num_elem the element's number in its mesh, and tabelement_type_gmsh
// must already have been sized for both. Elements made for references pass enreg false, and their
// tag is just a physical tag.
void Mail_initiale_Gmsh::SortieDunElements(bool sortie, int num_elem, std::ostream& sort, int decal_ele,
                                           const Tableau<Noeud*>& tab_noeud, int decal_noe, Enum_geom geom,
                                           Enum_interpol interpol, bool enreg, int tag)
{
  int nb_ecrits = 0;
  const int code = Code_Gmsh(geom, interpol, tab_noeud.Taille(), nb_ecrits);
  if (enreg)
    tabelement_type_gmsh(tag)(num_elem) = code;
  if (!sortie)
    return;
  // The fields are the number, the code, the count of tags and three tags: the physical one, then
  // the element number for mesh elements or the tag again for reference elements, then 0. Element
  // 4 with offset 10, code 2 and tag 1 gives "14  2  3 1 4 0 " before its nodes.
  sort << "\n" << num_elem + decal_ele << " " << " " << code << " " << " " << "3" << " " << tag << " "
       << (enreg ? num_elem : tag) << " 0 ";
  // without a code the nodes go in the program's order: Gmsh cannot use the line anyway
  const Tableau<int>* ordre = (code != 0) ? &Visualisation_Gmsh::Tab_GmshKor()(code) : nullptr;
  for (int j = 1; j <= nb_ecrits; ++j)
    sort << tab_noeud((ordre != nullptr) ? (*ordre)(j) : j)->Num_noeud() + decal_noe << " ";
}

// ------------------------------------------------------------------ initialisation and offsets

bool Mail_initiale_Gmsh::Choisi(const Tableau<int>& tab_mail, int n)
{
  // tab_mail holds mesh numbers in the order of the choice, not necessarily sorted, hence the full
  // scan.
  for (int i = 1; i <= tab_mail.Taille(); ++i)
    if (tab_mail(i) == n)
      return true;
  return false;
}

// Sizes the tables by number of meshes and of references, and computes the first offsets. A
// reinitialisation returns early and keeps the offsets, the homothety settings and the list of
// references as they are. A null lesMail counts as zero meshes.
void Mail_initiale_Gmsh::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                        EnumTypeIncre type_incre, int incre,
                                        const std::map<std::string, const double*>& listeGrandeurs,
                                        const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  const int nb_mail = (lesMail != nullptr) ? lesMail->NbMaillage() : 0;
  if (!reinitialisation)
  {
    tabtab_sous_mesh.Change_taille(nb_mail);
    tabli_sig_elem.Change_taille(nb_mail);
    tabli_sous_mesh.Change_taille(nb_mail);
  }
  OrdreVisu::Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats, type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
  OrdreVisu::ChoixOrdre();
  if (reinitialisation)
    return;
  decal_noeud.Change_taille(nb_mail, 0);
  decal_element.Change_taille(nb_mail, 0);
  nb_total_noeud = nb_total_element = 0;
  // These first offsets cover all meshes: with 10 and 6 nodes they are 0 and 10, for a total of
  // 16. CalculDecalages replaces them with those of the chosen meshes before anything is written.
  for (int i = 1; i <= nb_mail; ++i)
  {
    decal_noeud(i) = nb_total_noeud;
    decal_element(i) = nb_total_element;
    nb_total_noeud += lesMail->Nombre_noeud(i);
    nb_total_element += lesMail->Nombre_element(i);
  }
  // The references are walked twice, once to count them and once to fill the tables sized from
  // that count. Init_et_Premiere starts the walk again from the beginning.
  nb_total_ref = 0;
  if (lesRef != nullptr)
    for (const Reference* r = lesRef->Init_et_Premiere(); r != nullptr; r = lesRef->Reference_suivante())
      ++nb_total_ref;
  const int dim = ParaGlob::Dimension();
  t_homothetie.Change_taille(nb_mail, false);
  t_orig.Change_taille(nb_mail);
  t_fact_mult.Change_taille(nb_mail);
  // Centre and factors are given the space dimension here, so that Coord_homothetie finds one
  // component of each per coordinate.
  for (int i = 1; i <= nb_mail; ++i)
  {
    if (t_orig(i).Dimension() != dim)
      t_orig(i).Change_dim(dim);
    if (t_fact_mult(i).Dimension() != dim)
      t_fact_mult(i).Change_dim(dim);
  }
  // The rank j of a reference in these two tables is its identity in the rest of the class: tags,
  // dimensions and numbers of written faces and edges use the same index.
  tab_nom_tout_ref.Change_taille(nb_total_ref);
  tab_ref.Change_taille(nb_total_ref, nullptr);
  if (lesRef != nullptr)
  {
    int j = 0;
    for (const Reference* r = lesRef->Init_et_Premiere(); r != nullptr; r = lesRef->Reference_suivante())
    {
      ++j;
      // The mesh name and number are part of the label because references of different meshes may
      // share a name. Reference "haut" on mesh 2 named "plaque" becomes "haut plaque(2)". A mesh
      // number out of range gives "?" instead of a lookup.
      const int m = r->Nbmaille();
      const std::string nom_mail = (m >= 1 && m <= nb_mail) ? lesMail->NomMaillage(m) : std::string("?");
      // the name becomes a file name (separate files) and a string of the Gmsh file
      tab_nom_tout_ref(j) = Nom_sur_Gmsh(r->Nom() + " " + nom_mail + "(" + std::to_string(m) + ")");
      // Only the pointer is kept, so the reference must live as long as this table is read.
      tab_ref(j) = r;
    }
  }
}

// Numbers the chosen meshes one after the other in the order of tab_mail. If mesh 3 with 8 nodes
// comes before mesh 1 with 5, the offsets are 0 for mesh 3 and 8 for mesh 1, and the total is 13.
// The numbers following these totals are then free for the nodes and elements added by references.
// Offsets of meshes not chosen keep an earlier value and must not be used.
void Mail_initiale_Gmsh::CalculDecalages(const Tableau<int>& tab_mail, LesMaillages* lesMail)
{
  const int nb_mail = lesMail->NbMaillage();
  if (decal_noeud.Taille() < nb_mail)
    decal_noeud.Change_taille(nb_mail, 0);
  if (decal_element.Taille() < nb_mail)
    decal_element.Change_taille(nb_mail, 0);
  nb_total_noeud = nb_total_element = 0;
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    decal_noeud(m) = nb_total_noeud;
    decal_element(m) = nb_total_element;
    nb_total_noeud += lesMail->Nombre_noeud(m);
    nb_total_element += lesMail->Nombre_element(m);
  }
}

// Applies c + f * (x - c) to each component: centre 1, factor 3 and x = 2 give 4. The point comes
// back unchanged when homothety is off in general, off for this mesh, or the mesh number is out of
// range.
Coordonnee Mail_initiale_Gmsh::Coord_homothetie(const Coordonnee& x, int n_mail) const
{
  if (!considerer_homothetie || n_mail < 1 || n_mail > t_homothetie.Taille() || !t_homothetie(n_mail))
    return x;
  Coordonnee y(x);
  const Coordonnee& c = t_orig(n_mail);
  const Coordonnee& f = t_fact_mult(n_mail);
  // The shortest of the three dimensions bounds the loop; components beyond it keep the value of
  // x.
  const int n = std::min(x.Dimension(), std::min(c.Dimension(), f.Dimension()));
  for (int i = 1; i <= n; ++i)
    y(i) = c(i) + f(i) * (x(i) - c(i));
  return y;
}

// Gmsh reads three coordinates per node, so points of lower dimension are completed with zeros.
void Mail_initiale_Gmsh::EcritCoordonnees(std::ostream& sort, const Coordonnee& x)
{
  x.Affiche(sort, ParaGlob::NbdigdoGR());
  for (int d = x.Dimension(); d < 3; ++d)
    sort << "  0.   ";
}

// ------------------------------------------------------------------ execution

void Mail_initiale_Gmsh::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                  LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                  LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre,
                                  bool, const std::map<std::string, const double*>&,
                                  const List_io<TypeQuelconque>&)
{
  if (lesMail == nullptr)
    return;
  // Done at each increment, before the return below, because the numbering depends on the meshes
  // chosen for this call. The mesh itself is written at increment 0 only.
  CalculDecalages(tab_mail, lesMail);
  if (incre != 0)
    return;
  std::ostream* sort = entreePrinc.Sort_initial_Gmsh();
  if (sort == nullptr)
  {
    std::cout << "\n **** warning: le fichier de maillage Gmsh n'est pas ouvert, il n'est pas ecrit "
              << "\n Mail_initiale_Gmsh::ExeOrdre(..." << std::endl;
  }
  else
  {
    // a file that already holds the mesh of this output gets it only once: the records
    // of the writing are still built, the text is dropped
    std::ostringstream jete;
    if (maillage_commence)
      sort = &jete;
    const bool avec_ref = (sortie_references != 0);
    // The physical names come first in the file, and this call also assigns the tags that the face
    // and edge elements carry later.
    if (avec_ref)
      SortiePhysicalNames(tab_mail, lesMail, *sort);
    // nodes and elements once: the files of separate references start with them too
    std::ostringstream corps;
    // Locale and precision are copied so that numbers come out as if written directly to the file.
    corps.imbue(sort->getloc());
    corps.precision(sort->precision());
    // The nodes must be handled before the elements: this call numbers the integration points
    // added as nodes, and SortieDesElements then makes one point element for each of them.
    SortieDesNoeuds(tab_mail, lesMail, corps, avec_ref);
    SortieDesElements(tab_mail, lesMail, corps, avec_ref);
    *sort << corps.str();
    // Comes last because the views refer to elements by the numbers that SortieDesElements has
    // just recorded.
    if (avec_ref)
      SortieReferences(tab_mail, lesMail, entreePrinc, sort, corps.str());
    *sort << std::endl;
  }
  // Built even when the mesh file is not open, since it depends on the meshes and not on the text
  // written.
  ConstruitSousMaillages(tab_mail, lesMail);
}

// True as long as the name is not in the list of results already started; the names are compared
// exactly.
bool Mail_initiale_Gmsh::Maillage_a_ecrire(const std::string& nom) const
{
  return std::find(resultats_commences.begin(), resultats_commences.end(), nom) == resultats_commences.end();
}

void Mail_initiale_Gmsh::SortiePhysicalNames(const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                             std::ostream& sort)
{
  const int nb_choisis = tab_mail.Taille();
  tab_tag_ref.Change_taille(nb_total_ref, 0);
  t_dim_ref.Change_taille(nb_total_ref, 0);
  for (int j = 1; j <= nb_total_ref; ++j)
  {
    // Tags 1 to nb_choisis belong to the meshes, so references start after them: with 2 chosen
    // meshes, reference 3 has tag 5. Point groups later start after the last reference tag, which
    // keeps the three ranges apart.
    tab_tag_ref(j) = j + nb_choisis;
    const Reference& r = *tab_ref(j);
    int dim = 0;
    // Faces count as surfaces and edges as lines. For a reference of elements the dimension is
    // that of its first element, and it stays 0 if the reference is empty or that number is not
    // valid. The other kinds are points, of dimension 0.
    switch (r.Indic())
    {
      case 3: dim = 2; break;
      case 4: dim = 1; break;
      case 2:
      {
        // The cast relies on the kind given by Indic(), as do the similar casts in the rest of the
        // class.
        const ReferenceNE& rne = static_cast<const ReferenceNE&>(r);
        const int m = r.Nbmaille();
        if (rne.Taille() > 0 && m >= 1 && m <= lesMail->NbMaillage() && rne.Numero(1) >= 1 &&
            rne.Numero(1) <= lesMail->Nombre_element(m))
        {
          switch (Type_geom_generique(lesMail->Element_LesMaille(m, rne.Numero(1)).Id_geometrie()))
          {
            case SURFACE: dim = 2; break;
            case VOLUME: dim = 3; break;
            case LIGNE: dim = 1; break;
            default: dim = 0; break;
          }
        }
        break;
      }
      default: dim = 0; break;
    }
    t_dim_ref(j) = dim;
  }
  // the 2.0 format reads a tag and a name, later versions a dimension first
  sort << "\n$PhysicalNames " << "\n " << nb_total_ref + nb_choisis;
  // The tag of a mesh is its position k in tab_mail, the same value SortieDesElements gives as
  // physical tag to its elements.
  for (int k = 1; k <= nb_choisis; ++k)
  {
    sort << "\n " << (ancien_format ? "" : " 3 ") << k << "  \"" << Nom_sur_Gmsh(lesMail->NomMaillage(tab_mail(k)))
         << "\" ";
  }
  for (int j = 1; j <= nb_total_ref; ++j)
  {
    sort << "\n ";
    if (!ancien_format)
      sort << t_dim_ref(j) << " ";
    sort << tab_tag_ref(j) << "  \"" << tab_nom_tout_ref(j) << "\" ";
  }
  sort << "\n$EndPhysicalNames ";
}

// Gmsh has no notion of integration point here, so each point of a reference of kind 6 becomes an
// additional node numbered after the mesh nodes. t_noeud_pti gives, by reference and entry, the
// number of that node or 0 when the point could not be located. A point held by two references
// gets two nodes.
void Mail_initiale_Gmsh::PrepareNoeudsPti(const Tableau<int>& tab_mail, LesMaillages* lesMail)
{
  nb_pti_ref = 0;
  nb_ref_pti = 0;
  for (int j = 1; j <= nb_total_ref; ++j)
    if (tab_ref(j)->Indic() == 6 && Choisi(tab_mail, tab_ref(j)->Nbmaille()))
      ++nb_ref_pti;
  t_noeud_pti.Change_taille(nb_ref_pti);
  // The number of valid points is known only at the end, so they are gathered in a list and copied
  // to the table afterwards.
  std::list<Coordonnee> coords;
  int rang = 0;
  try
  {
    for (int j = 1; j <= nb_total_ref; ++j)
    {
      const Reference& r = *tab_ref(j);
      if (r.Indic() != 6 || !Choisi(tab_mail, r.Nbmaille()))
        continue;
      // This rank counts references of kind 6 on chosen meshes, in the order of tab_ref.
      // SortieReferences recounts it in the same way to find the entries again, so both filters
      // must stay identical.
      ++rang;
      const ReferenceAF& raf = static_cast<const ReferenceAF&>(r);
      t_noeud_pti(rang).Change_taille(raf.Taille(), 0);
      const int m = r.Nbmaille();
      for (int i = 1; i <= raf.Taille(); ++i)
      {
        const int ne = raf.NumeroElem(i), npt = raf.NumeroFA(i);
        // The element number is checked before the element is accessed; the point number is
        // checked by CoordPtInteg, which reports through erreur.
        bool erreur = (ne < 1 || ne > lesMail->Nombre_element(m));
        Coordonnee x;
        if (!erreur)
          x = lesMail->Element_LesMaille(m, ne).CoordPtInteg(TEMPS_0, SIG11, npt, erreur);
        if (erreur)
        {
          std::cout << "\n erreur en recuperation des coordonnees du pt d'integ: " << npt << " de l'element " << ne
                    << " du maillage " << m << "\n concerne la reference de pti : " << r.Nom()
                    << "\n la sortie gmsh ne sera pas exploitable !! ";
          if (ParaGlob::NiveauImpression() > 2)
            std::cout << "\n Mail_initiale_Gmsh::SortieDesNoeuds(...";
          std::cout << std::endl;
          // The entry keeps its 0, which the later steps read as left out, and no number is used
          // up.
          continue;
        }
        coords.push_back(Coord_homothetie(x, m));
        ++nb_pti_ref;
        // With 100 mesh nodes the third valid point becomes node 103. SortieDesNoeuds writes the
        // points in the same order, which makes these numbers match.
        t_noeud_pti(rang)(i) = nb_total_noeud + nb_pti_ref;
      }
    }
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n **** erreur en sortie des references de noeud, l'operation a generee une erreur, sans doute une "
                 "numerotation "
              << " dans le fichier d'entree de maillage ? le fichier resultat (maillage initiale) ne sera pas correct "
                 "!! "
              << std::endl;
    if (ParaGlob::NiveauImpression() > 4)
      std::cout << "\n Mail_initiale_Gmsh::SortieDesNoeuds(... ";
  }
  // Also reached after an exception. The count rises only once a point is in the list, so the two
  // agree and the points found before the error are kept.
  t_coord_pti.Change_taille(nb_pti_ref);
  int k = 0;
  for (const Coordonnee& x : coords)
    t_coord_pti(++k) = x;
}

void Mail_initiale_Gmsh::SortieDesNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail, std::ostream& sort,
                                         bool avec_ref)
{
  // Without references the count is set to 0, so that neither the announced total nor the last
  // loop includes points left from an earlier writing.
  if (avec_ref)
    PrepareNoeudsPti(tab_mail, lesMail);
  else
    nb_pti_ref = 0;
  sort << kBarre << "\n // |      definition des noeuds des  maillages                |" << kBarre;
  // Gmsh reads exactly this number of lines. The total comes from CalculDecalages, which must have
  // been run with the same tab_mail.
  sort << "\n$Nodes " << "\n " << nb_total_noeud + nb_pti_ref;
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    const int decal = decal_noeud(m);
    const int nbn = lesMail->Nombre_noeud(m);
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& no = lesMail->Noeud_LesMaille(m, j);
      sort << "\n" << no.Num_noeud() + decal << " ";
      EcritCoordonnees(sort, Coord_homothetie(no.Coord0(), m));
    }
  }
  // These coordinates went through the homothety when they were gathered, so it is not applied a
  // second time.
  for (int k = 1; k <= nb_pti_ref; ++k)
  {
    sort << "\n" << nb_total_noeud + k << " ";
    EcritCoordonnees(sort, t_coord_pti(k));
  }
  sort << "\n$EndNodes ";
}

// Writes the elements of the meshes, then with avec_ref those that carry the references: faces and
// edges, nodes, integration points. The number given to each added element is kept in a table for
// SortieReferences, where 0 means that the item was not written.
void Mail_initiale_Gmsh::SortieDesElements(const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                           std::ostream& sort, bool avec_ref)
{
  sort << kBarre << "\n // |      definition des elements des  maillages              |" << kBarre;
  sort << "\n$Elements ";
  const int nb_choisis = tab_mail.Taille();
  const int nb_mail = lesMail->NbMaillage();
  // lines are kept until the end so that the count announced is the count written
  std::ostringstream lignes;
  lignes.imbue(sort.getloc());
  lignes.precision(sort.precision());
  int nb_lignes = 0;
  // Sized by position in tab_mail and then by element before the loop, because SortieDunElements
  // stores the codes directly into it.
  tabelement_type_gmsh.Change_taille(nb_choisis);
  for (int p = 1; p <= nb_choisis; ++p)
  {
    const int m = tab_mail(p);
    const int nbe = lesMail->Nombre_element(m);
    tabelement_type_gmsh(p).Change_taille(nbe, 0);
    for (int e = 1; e <= nbe; ++e)
    {
      const Element& el = lesMail->Element_LesMaille_const(m, e);
      SortieDunElements(true, el.Num_elt_const(), lignes, decal_element(m), el.Tab_noeud_const(), decal_noeud(m),
                        el.Id_geometrie(), el.Id_interpolation(), true, p);
      // An element without a Gmsh code still produces a line, so it is counted like the others.
      ++nb_lignes;
    }
  }
  // The tables of an earlier writing are emptied even without references, otherwise old element
  // numbers could be taken for current ones. This one is indexed by mesh number, the next by rank
  // of the reference, the last by rank among the references of integration points.
  t_jonction_N_Pt.Change_taille(nb_mail);
  for (int m = 1; m <= nb_mail; ++m)
    t_jonction_N_Pt(m).Change_taille(0);
  t_num_FA.Change_taille(nb_total_ref);
  for (int j = 1; j <= nb_total_ref; ++j)
    t_num_FA(j).Change_taille(0);
  t_jonction_pti.Change_taille(nb_ref_pti);
  if (avec_ref)
  {
    // The mesh elements occupy 1 to nb_total_element thanks to the offsets, so added elements
    // continue from there and courant stays the highest number in use.
    int courant = nb_total_element;  // number of the last element written
    try
    {
      // faces and edges: surface and line elements
      for (int j = 1; j <= nb_total_ref; ++j)
      {
        const Reference& r = *tab_ref(j);
        const int indic = r.Indic();
        const int m = r.Nbmaille();
        if ((indic != 3 && indic != 4) || !Choisi(tab_mail, m))
          continue;
        const ReferenceAF& raf = static_cast<const ReferenceAF&>(r);
        t_num_FA(j).Change_taille(raf.Taille(), 0);
        for (int i = 1; i <= raf.Taille(); ++i)
        {
          // an item that does not exist is reported and left out (never through the error exit)
          const int ne = raf.NumeroElem(i), f = raf.NumeroFA(i);
          const bool elem_ok = (ne >= 1 && ne <= lesMail->Nombre_element(m));
          // An element out of range leaves geo null and nb_fa at 0, so one test on f rejects both
          // a wrong element and a wrong face or edge. Such an entry keeps 0 in t_num_FA.
          const ElemGeomC0* geo = elem_ok ? &lesMail->Element_LesMaille(m, ne).ElementGeometrique() : nullptr;
          const int nb_fa = (geo == nullptr) ? 0 : (indic == 3) ? geo->Nonf().Taille() : geo->NonS().Taille();
          if (f < 1 || f > nb_fa)
          {
            std::cout << "\n **** warning: la reference " << r.Nom() << " du maillage " << m << " designe "
                      << ((indic == 3) ? "la face " : "l'arete ") << f << " de l'element " << ne
                      << " qui n'existe pas, elle n'est pas sortie dans le fichier Gmsh ";
            continue;
          }
          Element& el = lesMail->Element_LesMaille(m, ne);
          const ElemGeomC0& eg = el.ElementGeometrique();
          // The table holds local node numbers within the element. For a face listed as 2, 5, 6,
          // tn receives the second, fifth and sixth nodes of the element, and the face's own
          // geometry and interpolation decide the Gmsh code.
          const Tableau<int>& locaux = (indic == 3) ? eg.Nonf()(f) : eg.NonS()(f);
          const ElemGeomC0* sous = (indic == 3) ? eg.ElemFace(f) : eg.ElemSeg(f);
          Tableau<Noeud*> tn(locaux.Taille(), nullptr);
          for (int k = 1; k <= locaux.Taille(); ++k)
            tn(k) = el.Tab_noeud_const()(locaux(k));
          // The line is built apart and added only when complete. If the writing throws, no
          // partial line enters the block and the line count stays right.
          std::ostringstream ligne;
          SortieDunElements(true, courant + 1, ligne, 0, tn, decal_noeud(m), sous->TypeGeometrie(),
                            sous->TypeInterpolation(), false, tab_tag_ref(j));
          lignes << ligne.str();
          ++nb_lignes;
          // Raised after the line is in the block, to the number the line carries; the entry can
          // now be found by SortieReferences.
          t_num_FA(j)(i) = ++courant;
        }
      }
      // nodes of node references: one point element per node, however many references hold it
      int tag_groupe = nb_total_ref + nb_choisis + 1;
      int k = 0;
      for (int p = 1; p <= nb_choisis; ++p)
      {
        const int m = tab_mail(p);
        const int nbn = lesMail->Nombre_noeud(m);
        Tableau<int>& jonction = t_jonction_N_Pt(m);
        jonction.Change_taille(nbn, 0);
        // Marking first removes duplicates: a node held by three references is marked once and
        // gives one point element, which the three views then share. Node numbers outside the mesh
        // are ignored.
        Tableau<bool> marque(nbn, false);
        for (int j = 1; j <= nb_total_ref; ++j)
          if (tab_ref(j)->Indic() == 1 && tab_ref(j)->Nbmaille() == m)
          {
            const ReferenceNE& rne = static_cast<const ReferenceNE&>(*tab_ref(j));
            for (int i = 1; i <= rne.Taille(); ++i)
              if (rne.Numero(i) >= 1 && rne.Numero(i) <= nbn)
                marque(rne.Numero(i)) = true;
          }
        for (int n = 1; n <= nbn; ++n)
        {
          if (!marque(n))
            continue;
          ++k;
          // The tag changes when k reaches a multiple of 30, so the first tag receives 29 points
          // and the next ones 30 each: k = 29 still has the first tag, k = 30 the second.
          if (k % kTaillePaquet == 0)
            ++tag_groupe;
          Tableau<Noeud*> tn(1, &lesMail->Noeud_LesMaille(m, n));
          SortieDunElements(true, courant + 1, lignes, 0, tn, decal_noeud(m), POINT, LINEAIRE, false, tag_groupe);
          ++nb_lignes;
          // Indexed by the node's number in its mesh, with 0 for nodes that no reference holds.
          jonction(n) = ++courant;
        }
      }
      // integration points written as nodes
      k = 0;
      // k restarts but tag_groupe goes on from its last value, so the first integration points
      // carry the same tag as the last group of nodes.
      for (int r = 1; r <= nb_ref_pti; ++r)
      {
        const Tableau<int>& noeuds = t_noeud_pti(r);
        t_jonction_pti(r).Change_taille(noeuds.Taille(), 0);
        for (int i = 1; i <= noeuds.Taille(); ++i)
        {
          if (noeuds(i) == 0)
            continue;
          ++k;
          if (k % kTaillePaquet == 0)
            ++tag_groupe;
          // The line is written directly, as a one-node point element. The node number is already
          // global, so no mesh offset is added.
          lignes << "\n" << courant + 1 << "  15  3 " << tag_groupe << " " << tag_groupe << " 0 " << noeuds(i) << " ";
          ++nb_lignes;
          t_jonction_pti(r)(i) = ++courant;
        }
      }
    }
    catch (...)
    {
      // Lines gathered before the error are still written below, and the items not reached have no
      // number, so their views leave them out.
      RelanceSiSortie(false);
      std::cout << "\n **** erreur en sortie des references d'elements, l'operation a generee une erreur, sans doute "
                   "une numerotation "
                << " dans le fichier d'entree de maillage ? le fichier resultat (maillage initiale) ne sera pas "
                   "correct !! "
                << std::endl;
      if (ParaGlob::NiveauImpression() > 4)
        std::cout << "\n Mail_initiale_Gmsh::SortieDesElements(... ";
    }
  }
  sort << "\n" << nb_lignes << lignes.str();
  sort << "\n$EndElements" << std::endl;
}

void Mail_initiale_Gmsh::sortie_maillage_initial(const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                                 std::ostream& sort)
{
  // the plain block uses the same writers, references left out; the records of the
  // mesh file written last are kept
  Tableau<Tableau<int> > codes(tabelement_type_gmsh);
  // SortieDesElements empties these tables and SortieDesNoeuds sets the point count to 0 when
  // references are left out. The copies are put back after both calls, so that the recorded
  // numbers still describe the mesh file.
  Tableau<Tableau<int> > jonction(t_jonction_N_Pt);
  Tableau<Tableau<int> > jonction_pti(t_jonction_pti);
  const int nb_pti = nb_pti_ref;
  SortieDesNoeuds(tab_mail, lesMail, sort, false);
  SortieDesElements(tab_mail, lesMail, sort, false);
  tabelement_type_gmsh = codes;
  t_jonction_N_Pt = jonction;
  t_jonction_pti = jonction_pti;
  nb_pti_ref = nb_pti;
}

// Writes one view per reference of a chosen mesh, giving the value 1 to the elements that
// represent it. It must follow SortieDesElements, whose tables translate the entries into Gmsh
// element numbers.
void Mail_initiale_Gmsh::SortieReferences(const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                          UtilLecture& entreePrinc, std::ostream* sort_maillage,
                                          const std::string& bloc_maillage)
{
  int rang_pti = 0;
  for (int j = 1; j <= nb_total_ref; ++j)
  {
    const Reference& r = *tab_ref(j);
    const int m = r.Nbmaille();
    if (!Choisi(tab_mail, m))
      continue;
    const int indic = r.Indic();
    // Counted before any later exit from the loop body, so that the rank follows the one used in
    // PrepareNoeudsPti.
    if (indic == 6)
      ++rang_pti;
    std::ostream* sort = sort_maillage;
    // files of separate references already started hold their views: the text is dropped
    // with the mesh's
    if (sortie_references == 2 && !maillage_commence)
    {
      // In this mode each reference has its own file, which starts with the nodes and elements so
      // that the view can find its element numbers there.
      sort = entreePrinc.Sort_resultat_Gmsh(tab_nom_tout_ref(j));
      *sort << bloc_maillage;
    }
    *sort << kBarre << "\n // |         references relies aux   maillages                |" << kBarre;
    if (indic < 1 || indic > 6 || indic == 5)
      continue;
    // Gmsh element numbers of the entries; items that could not be written are left out
    std::list<int> numeros;
    switch (indic)
    {
      case 1:
      {
        const ReferenceNE& rne = static_cast<const ReferenceNE&>(r);
        const Tableau<int>& jonction = t_jonction_N_Pt(m);
        for (int i = 1; i <= rne.Taille(); ++i)
        {
          const int n = rne.Numero(i);
          // Node numbers become those of their point elements: if node 7 was written as element
          // 120, the view lists 120. A node without an element is skipped.
          if (n >= 1 && n <= jonction.Taille() && jonction(n) != 0)
            numeros.push_back(jonction(n));
        }
        break;
      }
      case 2:
      {
        const ReferenceNE& rne = static_cast<const ReferenceNE&>(r);
        // Whole elements are already in the mesh block, so the offset is enough: element 4 of a
        // mesh with offset 10 is 14.
        for (int i = 1; i <= rne.Taille(); ++i)
          if (rne.Numero(i) >= 1 && rne.Numero(i) <= lesMail->Nombre_element(m))
            numeros.push_back(rne.Numero(i) + decal_element(m));
        break;
      }
      case 3:
      case 4:
        // Faces and edges are found by the rank j of the reference, integration points by
        // rang_pti.
        for (int i = 1; i <= t_num_FA(j).Taille(); ++i)
          if (t_num_FA(j)(i) != 0)
            numeros.push_back(t_num_FA(j)(i));
        break;
      case 6:
        if (rang_pti <= t_jonction_pti.Taille())
          for (int i = 1; i <= t_jonction_pti(rang_pti).Taille(); ++i)
            if (t_jonction_pti(rang_pti)(i) != 0)
              numeros.push_back(t_jonction_pti(rang_pti)(i));
        break;
      default: break;
    }
    const std::string& nom = tab_nom_tout_ref(j);
    *sort << kBarre << "\n // |         " << nom << "           |" << kBarre;
    // each reference is a view of its own with one step, step 0: Gmsh opens it on its values
    *sort << "\n$ElementData " << "\n1 \n\"" << nom << "\"" << "\n0  \n3 \n" << 0 << "\n1 \n" << numeros.size();
    // The header above announces the size of this list, which is why the numbers are gathered
    // before anything of the view is written.
    for (int n : numeros)
      *sort << "\n" << n << " " << 1 << " ";
    *sort << "\n$EndElementData ";
  }
}

// Splits each chosen mesh into groups of elements with the same signature. With signatures A, B, A
// the first group holds elements 1 and 3 and the second element 2, named after the mesh with "_1"
// and "_2". Signatures, names and groups share the same order, that of first appearance.
void Mail_initiale_Gmsh::ConstruitSousMaillages(const Tableau<int>& tab_mail, LesMaillages* lesMail)
{
  const int nb_mail = lesMail->NbMaillage();
  // The tables only grow here, so the groups of meshes that are not in tab_mail are left as they
  // were.
  if (tabtab_sous_mesh.Taille() < nb_mail)
  {
    tabtab_sous_mesh.Change_taille(nb_mail);
    tabli_sig_elem.Change_taille(nb_mail);
    tabli_sous_mesh.Change_taille(nb_mail);
  }
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    const int m = tab_mail(p);
    List_io<Element::Signature>& sigs = tabli_sig_elem(m);
    List_io<std::string>& noms = tabli_sous_mesh(m);
    // Lists are rebuilt from nothing at each call; without this a second call would add the same
    // names again.
    sigs.clear();
    noms.clear();
    const int nbe = lesMail->Nombre_element(m);
    for (int e = 1; e <= nbe; ++e)
    {
      const Element::Signature s = lesMail->Element_LesMaille_const(m, e).Signature_element();
      bool present = false;
      for (const Element::Signature& t : sigs)
        if (t == s)
        {
          present = true;
          break;
        }
      if (!present)
        sigs.push_back(s);
    }
    Tableau<List_io<Element*> >& sous = tabtab_sous_mesh(m);
    sous.Change_taille(static_cast<int>(sigs.size()));
    int k = 0;
    for (const Element::Signature& s : sigs)
    {
      ++k;
      // Resizing the table may leave lists from an earlier call in place, so each one is emptied
      // before it is filled.
      sous(k).clear();
      noms.push_back(lesMail->NomMaillage(m) + "_" + std::to_string(k));
      for (int e = 1; e <= nbe; ++e)
      {
        Element& el = lesMail->Element_LesMaille(m, e);
        // The groups hold pointers to elements that belong to lesMail, so they are valid only as
        // long as those elements exist.
        if (el.Signature_element() == s)
          sous(k).push_back(&el);
      }
    }
  }
}
