// Initial-mesh order of the GiD output: offsets, sub-meshes, MESH blocks, node references.
#include "output/Gid/Mail_initiale_Gid.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"

namespace
{
// Ecriture_parametres_OrdreVisu writes these two keywords as literals, so a change here must be
// repeated there, or a written command file could no longer be read back.
const char* const kDebutMailGid = "debut_maillage_initial";
const char* const kFinMailGid = "fin_maillage_initial";

// Text after "Elemtype " of an element kind; false (with the message) when GiD has no
// word for the kind or no node count for its interpolation.
bool TexteElemtypeGid(Enum_geom g, Enum_interpol i, std::string& texte)
{
  // Emptied first, so that a kind refused by the default case hands back an empty text. A known
  // kind with a refused interpolation still hands back its word, without a node count.
  texte.clear();
  std::string mot, nn;
  switch (g)
  {
    case TRIANGLE:
    case TRIA_AXI:
      mot = "Triangle ";
      switch (i)
      {
        // The count announced for the SFE and QSFE kinds has to equal the number of nodes that
        // SortieMaillages keeps for them: 3 here, 6 on the next case.
        case LINEAIRE: case SFE1: case SFE2: case SFE3: case SFE3C: case SFE1_3D: case SFE2_3D: case SFE3_3D:
        case SFE3C_3D: nn = " Nnode  3 "; break;
        case QUADRACOMPL: case QSFE3: case QSFE1: nn = " Nnode  6 "; break;
        case CUBIQUE: nn = " Nnode  3 "; break;  // GiD has no cubic triangle: its corners
        default: break;
      }
      break;
    case QUADRANGLE:
    case QUAD_AXI:
      mot = "Quadrilateral ";
      if (i == LINEAIRE) nn = " Nnode  4 ";
      else if (i == QUADRATIQUE) nn = " Nnode  8 ";
      else if (i == QUADRACOMPL) nn = " Nnode  9 ";
      else if (i == CUBIQUE) nn = " Nnode  4 ";  // GiD has no cubic quadrangle: its corners
      break;
    case TETRAEDRE:
      mot = "Tetrahedra ";
      if (i == LINEAIRE) nn = " Nnode  4 ";
      else if (i == QUADRACOMPL) nn = " Nnode  10 ";
      break;
    // A pentahedron shares the word and the counts of the hexahedron: its 6, 15 or 18 nodes are
    // written as 8, 20 or 27, the repeats coming from NoeudsPentaedreGid.
    case PENTAEDRE:
    case HEXAEDRE:
      mot = "Hexahedra ";
      if (i == LINEAIRE) nn = " Nnode  8 ";
      else if (i == QUADRATIQUE) nn = " Nnode  20 ";
      else if (i == QUADRACOMPL) nn = " Nnode  27 ";
      break;
    case SEGMENT:
    case SEG_AXI:
    case POUT:
      mot = "Linear ";
      if (i == LINEAIRE || i == BIE1) nn = " Nnode 2 ";
      else if (i == QUADRATIQUE || i == BIE2) nn = " Nnode 3 ";
      break;
    // PS1 is the one cubic kind that SortieMaillages does not cut to its corners; with 3 nodes in
    // its table it is reordered like the other three-node lines.
    case PS1:
      mot = "Linear ";
      if (i == CUBIQUE) nn = " Nnode 3 ";
      break;
    // Returns at once, whatever the interpolation: a point has one node in any case.
    case POINT:
    case POINT_CP:
      texte = "Point  Nnode 1 ";
      return true;
    default:
      std::cout << "\nErreur : cas d'element non traite par Gid ! " << Nom_geom(g)
                << " **********  attention, le fichier maillage initial ne sera pas exploitable !!!\n";
      return false;
  }
  texte = mot + nn;
  if (nn.empty())
  {
    std::cout << "\nErreur : cas d'element + interpolation non traite par Gid !" << Nom_geom(g) << " "
              << Nom_interpol(i) << " **********  attention, le fichier de sortie ne sera pas exploitable !!!\n";
    return false;
  }
  return true;
}

// Positions in the node table of the nodes written for a pentahedron (a degenerate
// hexahedron); empty for an interpolation without a map.
const std::vector<int>& NoeudsPentaedreGid(Enum_interpol i)
{
  // Entry h is the wedge node, counted from 1, put at corner h of the hexahedron. The triangles
  // 1-2-3 and 4-5-6 become the quadrangles 1-2-3-3 and 4-5-6-6, so corners 3 and 4 coincide, and 7
  // and 8 too.
  static const std::vector<int> lin = {1, 2, 3, 3, 4, 5, 6, 6};
  // the hexahedron's edges 1-2, 2-3, 3-4, 4-1, 1-5, 2-6, 3-7, 4-8, 5-6, 6-7, 7-8, 8-5 are the
  // wedge's 1-2, 2-3, 3-3, 3-1, 1-4, 2-5, 3-6, 3-6, 4-5, 5-6, 6-6, 6-4: the middle of a
  // collapsed edge is its corner
  static const std::vector<int> quad = {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 3, 9, 10, 11, 12, 12, 13, 14, 6, 15};
  // then the centres of the faces 1-2-3-4, 1-2-6-5, 2-3-7-6, 3-4-8-7, 1-4-8-5, 5-6-7-8 and of
  // the volume: a triangle's centre, which the wedge has not, is given the middle of an edge
  // of that triangle, a collapsed face's the middle of its edge 3-6, the volume's the centre
  // of the face 1-4-6-3
  static const std::vector<int> compl_ = {1,  2,  3,  3,  4,  5,  6,  6,  7,  8,  3,  9,  10, 11,
                                          12, 12, 13, 14, 6,  15, 9,  16, 17, 12, 18, 15, 18};
  // The function returns a reference, so even the empty map needs static storage. Looping over it
  // writes no node.
  static const std::vector<int> aucun;
  switch (i)
  {
    case LINEAIRE: return lin;
    case QUADRATIQUE: return quad;
    case QUADRACOMPL: return compl_;
    default: return aucun;
  }
}

// SortieMaillages uses this to shorten the node table: at most the first 6 nodes for QSFE3 and
// QSFE1, at most the first 3 for the others.
bool EstSfeGid(Enum_interpol i)
{
  switch (i)
  {
    case SFE1: case SFE2: case SFE3: case SFE3C: case SFE1_3D: case SFE2_3D: case SFE3_3D: case SFE3C_3D:
    case QSFE3: case QSFE1: return true;
    default: return false;
  }
}
}  // namespace

Mail_initiale_Gid::Mail_initiale_Gid() : OrdreVisu("", "visualisation des maillages initiaux", "") {}

// An empty name becomes "_", so the first sub-mesh of an unnamed mesh is called "__1". The
// iso-value descriptions pass their names through here too.
std::string Mail_initiale_Gid::NomPourGid(const std::string& nom)
{
  return nom.empty() ? std::string("_") : isogmsh::NomPourGmsh(nom);
}

// Completes a point to three numbers: 2.5 in dimension 1 is followed by two zeros, a plane point
// by one.
void Mail_initiale_Gid::EcritCoordonnees(std::ostream& sort, const Coordonnee& x)
{
  x.Affiche(sort, ParaGlob::NbdigdoGR());
  if (ParaGlob::Dimension() == 1)
    sort << "  0.   " << "  0.   ";
  else if (ParaGlob::Dimension() == 2)
    sort << "  0.   ";
}

void Mail_initiale_Gid::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                       LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                       LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                       EnumTypeIncre type_incre, int incre,
                                       const std::map<std::string, const double*>& listeGrandeurs,
                                       const List_io<TypeQuelconque>& listeVecGlob, bool fil)
{
  // Without meshes n is 0: the tables become empty and the offset loop does not run.
  const int n = (lesMail != nullptr) ? lesMail->NbMaillage() : 0;
  // One place per mesh of the calculation, because these tables are indexed by the mesh number,
  // not by the position in the list of chosen meshes.
  tab_sous_maillages.Change_taille(n);
  tab_types_element.Change_taille(n);
  tab_noms_sous_maillages.Change_taille(n);
  OrdreVisu::Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats, type_incre, incre, listeGrandeurs, listeVecGlob, fil);
  ChoixOrdre();
  decal_noeud.Change_taille(n);
  decal_element.Change_taille(n);
  int sn = 0, se = 0;
  // An offset is the total of the meshes before it, so it is stored before the mesh's own count is
  // added. Node counts of 100, 50 and 30 give offsets 0, 100 and 150.
  for (int i = 1; i <= n; ++i)
  {
    decal_noeud(i) = sn;
    decal_element(i) = se;
    sn += lesMail->Nombre_noeud(i);
    se += lesMail->Nombre_element(i);
  }
}

void Mail_initiale_Gid::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                 LesReferences* lesRef, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                 LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre,
                                 bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  if (lesMail == nullptr)
    return;
  // The offsets are redone for the chosen meshes alone, in the order of tab_mail. With tab_mail =
  // (3, 1) and 50 nodes in mesh 3, mesh 3 gets 0 and mesh 1 gets 50. A mesh left out of the list
  // keeps its former offset.
  int sn = 0, se = 0;
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    decal_noeud(m) = sn;
    decal_element(m) = se;
    sn += lesMail->Nombre_noeud(m);
    se += lesMail->Nombre_element(m);
  }
  // This test comes after the offsets, which are thus up to date at later increments as well; the
  // mesh itself is written at increment 0 only.
  if (incre != 0 || entreePrinc.Sort_initial_Gid() == nullptr)
    return;
  if (ecriture_retenue)
  {
    // A stream without a buffer drops what it is given. The pass is still run because
    // SortieMaillages also fills the lists of types, names and elements of the sub-meshes; the
    // null last argument skips the references.
    std::ostream rien(nullptr);
    SortieMaillages(tab_mail, lesMail, lesRef, rien, nullptr);
    return;
  }
  SortieMaillages(tab_mail, lesMail, lesRef, *entreePrinc.Sort_initial_Gid(), entreePrinc.Sort_resultat_Gid());
}

// Needs the offsets set beforehand. A mesh is split by element signature, with one MESH block per
// signature, and the k-th signature, name and element list of a mesh belong together.
void Mail_initiale_Gid::SortieMaillages(const Tableau<int>& tab_mail, LesMaillages* lesMail, LesReferences* lesRef,
                                        std::ostream& p, std::ostream* r)
{
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= tab_mail.Taille(); ++i)
  {
    const int m = tab_mail(i);
    const std::string nom_mail = NomPourGid(lesMail->NomMaillage(m));
    const int dn = decal_noeud(m), de = decal_element(m);
    p << "\n # =========================================" << "\n # |      definition du maillage initiale  |"
      << "\n # =========================================";
    // These lists are members that outlive the call, so they are emptied before being refilled;
    // otherwise a second pass would add duplicates.
    List_io<Element::Signature>& types = tab_types_element(m);
    types.clear();
    tab_noms_sous_maillages(m).clear();
    const int nbe = lesMail->Nombre_element(m);
    // Collects the distinct signatures in the order in which they are first met: elements of kinds
    // A, B, A give the list A, B, hence k = 1 for A and k = 2 for B.
    for (int e = 1; e <= nbe; ++e)
    {
      const Element::Signature s = lesMail->Element_LesMaille(m, e).Signature_element();
      bool deja = false;
      for (const Element::Signature& t : types)
        if (t == s) { deja = true; break; }
      if (!deja)
        types.push_back(s);
    }
    tab_sous_maillages(m).Change_taille(static_cast<int>(types.size()));
    int k = 0;
    for (const Element::Signature& sig : types)
    {
      ++k;
      List_io<Element*>& sous = tab_sous_maillages(m)(k);
      sous.clear();
      p << "\n     #  maillage: " << nom_mail << "\n";
      const std::string nom_sous = nom_mail + "_" + std::to_string(k);
      tab_noms_sous_maillages(m).push_back(nom_sous);
      // In dimension 1 the block is declared in dimension 3, in line with the two zeros added to
      // its coordinates.
      p << "\n MESH \"" << nom_sous << "\" " << " dimension " << (dim == 1 ? 3 : dim) << " ";
      std::string texte;
      TexteElemtypeGid(sig.id_geom, sig.id_interpol, texte);
      p << "Elemtype " << texte;
      // The first block carries the nodes of the whole mesh, including those used by later
      // sub-meshes alone. A mesh without elements has no signature, so neither a block nor its
      // nodes are written.
      if (k == 1)
      {
        p << "\n  \n   # tous les noeuds du maillage: " << nom_mail << "\n" << "\n Coordinates ";
        const int nbn = lesMail->Nombre_noeud(m);
        for (int j = 1; j <= nbn; ++j)
        {
          const Noeud& no = lesMail->Noeud_LesMaille(m, j);
          // Node numbers restart in each mesh, while GiD needs them unique in the file: node 7
          // with an offset of 100 becomes 107. The element rows and the references must add the
          // same dn.
          p << "\n" << no.Num_noeud() + dn << " ";
          EcritCoordonnees(p, no.Coord0());
        }
        p << "\n end coordinates ";
      }
      else  // GiD wants a Coordinates block in every MESH: the nodes are those of the first
        p << "\n Coordinates \n end coordinates ";
      p << "\n  \n   # tous les element du maillage: " << nom_mail << " du meme type " << Nom_geom(sig.id_geom)
        << " " << Nom_interpol(sig.id_interpol) << "\n";
      p << "\n Elements ";
      for (int e = 1; e <= nbe; ++e)
      {
        Element& el = lesMail->Element_LesMaille(m, e);
        // The elements are gone through once per signature, and those of another signature are
        // left to their own block.
        if (el.Signature_element() != sig)
          continue;
        p << "\n" << el.Num_elt() + de << " ";
        const Tableau<Noeud*>& tn = el.Tab_noeud();
        if (sig.id_geom == PENTAEDRE)
        {
          // The map may name a position beyond the node table; the test leaves it out instead of
          // reading past the end.
          for (int pos : NoeudsPentaedreGid(sig.id_interpol))
            if (pos <= tn.Taille())
              p << tn(pos)->Num_noeud() + dn << " ";
        }
        else
        {
          int nb = tn.Taille();
          // std::min keeps a table that is already shorter as it is: 6 nodes under SFE1 are cut to
          // 3, and 3 stay 3.
          if (EstSfeGid(sig.id_interpol))
            nb = std::min(nb, (sig.id_interpol == QSFE3 || sig.id_interpol == QSFE1) ? 6 : 3);
          // a cubic triangle or quadrangle: its corners, which come first
          if (sig.id_interpol == CUBIQUE && sig.id_geom != PS1)
            nb = std::min(nb, (sig.id_geom == TRIANGLE || sig.id_geom == TRIA_AXI) ? 3 : 4);
          // a line of three nodes: GiD wants its ends first, we hold the middle second
          const bool ligne3 = nb == 3 && (sig.id_geom == SEGMENT || sig.id_geom == SEG_AXI ||
                                          sig.id_geom == POUT || sig.id_geom == PS1);
          // For a three-node line j = 1, 2, 3 reads positions 1, 3, 2, so a table (a, middle, b)
          // is written a, b, middle. Other elements keep their order.
          for (int j = 1; j <= nb; ++j)
            p << tn(ligne3 ? (j == 1 ? 1 : (j == 2 ? 3 : 2)) : j)->Num_noeud() + dn << " ";
        }
        // The number after the nodes is GiD's material slot; it holds the mesh number, which tells
        // the meshes apart in GiD.
        p << m;
        // Only the address is stored: the element still belongs to the mesh, and the list is valid
        // as long as that element exists.
        sous.push_back(&el);
      }
      p << "\n end elements " << std::endl;
    }
    if (r != nullptr)
      SortieReferences(m, lesMail, lesRef, *r);
  }
}

// The title and the offsets are written even when there are no references, so the result file
// still records how the numbers were shifted.
void Mail_initiale_Gid::SortieReferences(int m, LesMaillages* lesMail, LesReferences* lesRef, std::ostream& r) const
{
  const int dn = decal_noeud(m);
  r << "\n # =============================================" << "\n # |      definition des references de noeuds  |"
    << "\n # =============================================" << "\n #  maillage : " << NomPourGid(lesMail->NomMaillage(m))
    << "\n" << "\n #  decalage des numeros de noeuds : " << dn << " "
    << "\n #  decalage des numeros d'elements : " << decal_element(m) << " ";
  if (lesRef == nullptr)
    return;
  // The position in the walk is held by lesRef itself, so no other walk through the same object
  // may start inside this loop.
  for (const Reference* ref = lesRef->Init_et_Premiere(); ref != nullptr; ref = lesRef->Reference_suivante())
  {
    // Keeps the references of mesh m whose Indic() is 1; the cast below then passes over any that
    // is not a ReferenceNE.
    if (ref->Nbmaille() != m || ref->Indic() != 1)
      continue;
    const ReferenceNE* rne = dynamic_cast<const ReferenceNE*>(ref);
    if (rne == nullptr)
      continue;
    const std::string nom = NomPourGid(ref->Nom());
    // The mesh number in the name keeps apart equal names on two meshes: a reference N of mesh 2
    // gives the result N_2_ with component N_2.
    r << "\n\n Result \"" << nom << "_" << m << "_\" " << " \"ref_de_noeud\" " << 0 << " Scalar OnNodes "
      << "\n  ComponentNames \"" << nom << "_" << m << "\" " << "\n Values ";
    // Listed nodes get the value 1 and the others no value at all, so the reference shows up in
    // GiD as the set of nodes that carry a result.
    for (int i = 1; i <= rne->Taille(); ++i)
      r << "\n  " << rne->Numero(i) + dn << " " << 1 << " ";
    r << "\n End Values ";
  }
}

// The command stream is dereferenced untested, so it must be open before the call. The general
// parameters have to stand between the two keywords, where the reading method looks for them.
void Mail_initiale_Gid::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres du maillage initial: ---------------- "
       << "\n debut_maillage_initial  #  un mot cle de debut de liste ";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n fin_maillage_initial " << " #   le mot cle de fin  \n";
}

const char* Mail_initiale_Gid::Mot_debut_CVisu() const { return kDebutMailGid; }

void Mail_initiale_Gid::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // A record without the keyword is left unread for the caller, and the present parameters stay as
  // they are.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutMailGid) == std::string::npos)
    return;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    // The test above finds the keyword anywhere in the record; here it must also be the first
    // word. If not, the block is refused before any parameter is read.
    if (mot != kDebutMailGid)
    {
      std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_maillage_initial "
                << " on ne tiens pas compte  des parametres fournies !! ";
      return;
    }
    Lect_para_OrdreVisu_general(entreePrinc);
    // every record up to the end keyword is passed; the end of the manager's block or of
    // the file also ends it, left to the caller
    for (;;)
    {
      const std::string& ligne = entreePrinc.ligne_filtree_CVisu;
      std::string premier;
      // Only the first word is compared, so a comment after the keyword does no harm. A blank
      // record gives an empty word and is passed over.
      std::istringstream(ligne) >> premier;
      if (premier == kFinMailGid)
        break;
      // Without this test a missing end keyword would make the loop swallow the records of the
      // orders that follow. The record found is not consumed, so the caller still sees it.
      if (ligne.find("fin_visualisation_") != std::string::npos ||
          ligne.find("fin_fichier_commande_visu") != std::string::npos)
      {
        std::cout << "\n **** warning: bloc debut_maillage_initial sans le mot cle fin_maillage_initial";
        return;
      }
      entreePrinc.NouvelleDonneeCVisu();
    }
    // Moves past the end keyword, so that the caller resumes on the record after the block.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    // When this call returns, the error ends in a message and the method returns normally, with
    // the current record left where the failure occurred.
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Mail_initiale_Gid::Lecture_parametres_OrdreVisu(..";
  }
}
