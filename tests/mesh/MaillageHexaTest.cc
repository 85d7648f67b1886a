// A mesh of two linear hexahedra read from a .kor and its .lis, written, read again.

#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "TextesReprise.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"

namespace {

// Two unit cubes side by side along x; node (i, j, k) is 1 + i + 3 j + 6 k.
const char* const kor_barre =
    "nom_maillage barre\n"
    "noeuds\n"
    "12 NOEUDS\n"
    "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
    "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n"
    "elements\n"
    "2 ELEMENTS\n"
    "1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n"
    "2 HEXAEDRE LINEAIRE 2 3 6 5\n"
    "  8 9 12 11\n";
const char* const lis_barre =
    "N_x0 1 4 7 10\n"
    "E_droite 2\n"
    "F_bout 2 3\n"
    "A_arete 1 1\n";

struct Lecture
{
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<Maillage> mail;
};

// Reads racine.kor and racine.lis; what the reading prints is dropped unless muet is false.
void Lit(Lecture& l, const std::string& racine, bool muet = true)
{
  RepertoireTemporaire::Ecrire("calc.info", "< " + racine + ".kor\n< " + racine + ".lis\nTYPE_DE_CALCUL\n");
  l.lec = Lecteur("calc");
  std::unique_ptr<kvtest::CoutCapture> capture;
  if (muet) capture = std::make_unique<kvtest::CoutCapture>();
  l.lec->OuvrirFichier();
  l.lec->NouvelleDonnee();
  l.refs.MiseAJourMap(l.noms);
  l.mail = std::make_unique<Maillage>(l.noms, 1, 3, ".");
  l.mail->LectureMaillage(l.lec.get(), l.refs);
}

TEST(MaillageHexa, LuEcritRelu)
{
  ParaGlob para(3);
  // The program builds a prototype of the kind before any mesh; the kind's first object
  // holds nothing.
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  ASSERT_NE(prototype, nullptr);
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("source.kor", kor_barre);
  RepertoireTemporaire::Ecrire("source.lis", lis_barre);
  Lecture a;
  Lit(a, "source");
  const Maillage& ma = *a.mail;
  ASSERT_EQ(ma.Nombre_element(), 2);
  EXPECT_TRUE(ma.Element_mail(2).Signature_element() ==
              Element::Signature(LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, ""));
  EXPECT_EQ(ma.Element_mail(2).Tab_noeud_const()(5)->Num_noeud(), 8);  // the record goes on over two lines
  EXPECT_EQ(ma.Element_mail(1).Tab_noeud_const()(8), &ma.Noeud_mail(10));

  kvtest::CaptureCout([&] { a.mail->Affiche_dans_kor_lis(a.refs, TEMPS_0); });
  EXPECT_NE(RepertoireTemporaire::Lire("barre.kor").find("\n     2 HEXAEDRE LINEAIRE   2 3 6 5 8 9 12 11 "),
            std::string::npos);
  Lecture b;
  Lit(b, "barre");
  const Maillage& mb = *b.mail;
  ASSERT_EQ(mb.Nombre_noeud(), 12);
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(mb.Noeud_mail(i).Coord0()(k), ma.Noeud_mail(i).Coord0()(k));
  ASSERT_EQ(mb.Nombre_element(), 2);
  for (int e = 1; e <= 2; ++e)
  {
    EXPECT_TRUE(mb.Element_mail(e).Signature_element() == ma.Element_mail(e).Signature_element());
    for (int j = 1; j <= 8; ++j)
      EXPECT_EQ(mb.Element_mail(e).Tab_noeud_const()(j)->Num_noeud(),
                ma.Element_mail(e).Tab_noeud_const()(j)->Num_noeud());
  }
  EXPECT_EQ(RecordRefs(b.refs), RecordRefs(a.refs));
}

// An element record that gives fewer node numbers than the kind has: the next element's
// record is not taken for the rest of the list; the message names the element, the file,
// the line and the record.
TEST(MaillageHexa, NumeroDeNoeudManquant)
{
  ParaGlob para(3);
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  RepertoireTemporaire rep;
  struct Cas
  {
    const char* elements;  // the element records
    const char* message;
  };
  const Cas cas[] = {
      // element 1 short of one number, then element 2
      {"1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11\n2 HEXAEDRE LINEAIRE 2 3 6 5 8 9 12 11\n",
       "\n *** erreur en lecture de l'element 1 (HEXAEDRE LINEAIRE) : il lui faut 8 numeros de noeud et son "
       "enregistrement n'en donne que 7\n enregistrement de l'element, fichier source.kor ligne 18 : 1 HEXAEDRE "
       "LINEAIRE 1 2 5 4 7 8 11\n l'enregistrement suivant ne continue pas la liste des noeuds : 2 HEXAEDRE"},
      // the last element short of one number, then the references
      {"1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n2 HEXAEDRE LINEAIRE 2 3 6 5\n  8 9 12\n",
       "\n *** erreur en lecture de l'element 2 (HEXAEDRE LINEAIRE) : il lui faut 8 numeros de noeud et son "
       "enregistrement n'en donne que 7\n enregistrement de l'element, fichier source.kor ligne 19 : 2 HEXAEDRE "
       "LINEAIRE 2 3 6 5\n l'enregistrement suivant ne continue pas la liste des noeuds : N_x0 1 4 7 10"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.elements);
    std::string kor = kor_barre;
    kor = kor.substr(0, kor.find("1 HEXAEDRE")) + c.elements;
    RepertoireTemporaire::Ecrire("source.kor", kor);
    RepertoireTemporaire::Ecrire("source.lis", lis_barre);
    Lecture a;
    KV_EXPECT_EXCEPTION(Lit(a, "source", false), UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// The initial geometry of an element: sound, a node given twice, two nodes at one place,
// flat, crushed to a line, turned inside out, a node too far to be computed; the reason
// names the nodes or the point.
TEST(MaillageHexa, GeometrieInitialeDesElements)
{
  ParaGlob para(3);
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  RepertoireTemporaire rep;
  struct Cas
  {
    const char* coordonnees;  // of the 12 nodes, one per line
    const char* element1;     // the node numbers of element 1
    const char* defaut;       // the fault of element 1 ("" when sound)
  };
  const std::string cubes = "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
                            "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n";
  // nodes 1, 4, 7, 10 brought into the plane x = 1 of the other four
  const std::string plat = "1 1 0.2 0.3\n2 1 0 0\n3 2 0 0\n4 1 0.7 0.2\n5 1 1 0\n6 2 1 0\n"
                           "7 1 0.3 0.8\n8 1 0 1\n9 2 0 1\n10 1 0.8 0.7\n11 1 1 1\n12 2 1 1\n";
  // the face 7 8 11 10 brought onto the face 1 2 5 4 a little above it: a thin sound slab
  const std::string mince = "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
                            "7 0 0 1e-3\n8 1 0 1e-3\n9 2 0 1\n10 0 1 1e-3\n11 1 1 1e-3\n12 2 1 1\n";
  // every node of element 1 on the line y = z = 0
  const std::string ligne = "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0.5 0 0\n5 1.5 0 0\n6 2 1 0\n"
                            "7 0.25 0 0\n8 0.75 0 0\n9 2 0 1\n10 0.1 0 0\n11 0.9 0 0\n12 2 1 1\n";
  // node 7 at the place of node 1
  const std::string confondus = "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
                                "7 0 0 0\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n";
  // node 7 a typing slip away: its distances overflow the reals
  const std::string loin = "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
                           "7 0 0 1e200\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n";
  const Cas cas[] = {
      {cubes.c_str(), "1 2 5 4 7 8 11 10", ""},
      {loin.c_str(), "1 2 5 4 7 8 11 10", "les coordonnees de son noeud 7 sont trop grandes pour etre calculees (1e+200)"},
      {mince.c_str(), "1 2 5 4 7 8 11 10", ""},
      {cubes.c_str(), "1 2 5 4 7 8 11 4", "le noeud 4 y figure deux fois (positions 4 et 8)"},
      {confondus.c_str(), "1 2 5 4 7 8 11 10", "ses noeuds 1 et 7 sont a la meme position"},
      {plat.c_str(), "1 2 5 4 7 8 11 10", "il est plat ou ecrase : son jacobien initial est nul au point d'integration 1"},
      {ligne.c_str(), "1 2 5 4 7 8 11 10", "il est plat ou ecrase : son jacobien initial est nul au point d'integration 1"},
      {cubes.c_str(), "7 8 11 10 1 2 5 4",
       "il est retourne : son jacobien initial est negatif en tous ses points d'integration"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.element1) + " / " + c.defaut);
    RepertoireTemporaire::Ecrire("source.kor", std::string("nom_maillage barre\nnoeuds\n12 NOEUDS\n") +
                                                   c.coordonnees + "elements\n2 ELEMENTS\n1 HEXAEDRE LINEAIRE " +
                                                   c.element1 + "\n2 HEXAEDRE LINEAIRE 2 3 6 5 8 9 12 11\n");
    RepertoireTemporaire::Ecrire("source.lis", lis_barre);
    Lecture a;
    Lit(a, "source");
    const Maillage& m = *a.mail;
    EXPECT_EQ(m.Defaut_geometrie_element(m.Element_mail(2)), "");
    const std::string defaut = m.Defaut_geometrie_element(m.Element_mail(1));
    if (std::string(c.defaut).empty())
    {
      EXPECT_EQ(defaut, "");
      EXPECT_EQ(kvtest::CaptureCout([&] { m.Verif_geometrie_elements(); }), "");
      continue;
    }
    EXPECT_EQ(defaut.rfind(c.defaut, 0), 0u) << defaut;
    KV_EXPECT_STOP(m.Verif_geometrie_elements(), std::string("\n *** erreur: l'element 1 (HEXAEDRE LINEAIRE) du "
                                                             "maillage barre ne peut pas etre calcule : ") +
                                                     c.defaut);
  }
}

// The check of a sound mesh, done once per element when the meshes are completed, works
// on the coordinates in place: no allocation.
TEST(MaillageHexa, GeometrieInitialeSaineSansAllocation)
{
  ParaGlob para(3);
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("source.kor", "nom_maillage barre\nnoeuds\n12 NOEUDS\n"
                                             "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
                                             "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n"
                                             "elements\n2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n"
                                             "2 HEXAEDRE LINEAIRE 2 3 6 5 8 9 12 11\n");
  RepertoireTemporaire::Ecrire("source.lis", lis_barre);
  Lecture a;
  Lit(a, "source");
  const Maillage& m = *a.mail;
  m.Verif_geometrie_elements();  // warm
  const long avant = kvtest::nb_allocations;
  for (int i = 0; i < 3; i++) m.Verif_geometrie_elements();
  EXPECT_EQ(kvtest::nb_allocations - avant, 0);
  EXPECT_EQ(m.Defaut_geometrie_element(m.Element_mail(1)), "");
}

// ---- every hexahedron kind and every reference kind of a .lis file

struct SorteHexa
{
  Enum_interpol interpol;
  const char* variante;  // "" or "_cm<n>pti"
  int nbne;              // nodes
};

// The twelve kinds but HexaQ_cm64pti: the 20-node reference element has no extrapolation
// for 64 points, so no element of that kind can be built (checked below).
const SorteHexa sortes_hexa[] = {
    {LINEAIRE, "", 8},     {LINEAIRE, "_cm1pti", 8},     {LINEAIRE, "_cm27pti", 8},     {LINEAIRE, "_cm64pti", 8},
    {QUADRATIQUE, "", 20}, {QUADRATIQUE, "_cm1pti", 20}, {QUADRATIQUE, "_cm27pti", 20},
    {QUADRACOMPL, "", 27}, {QUADRACOMPL, "_cm1pti", 27}, {QUADRACOMPL, "_cm27pti", 27}, {QUADRACOMPL, "_cm64pti", 27},
};
const int nb_sortes = static_cast<int>(sizeof(sortes_hexa) / sizeof(sortes_hexa[0]));

// One element of each kind, side by side along x, each on its own nodes placed at the
// nodes of its reference element.
std::string Kor_toutes_sortes()
{
  std::ostringstream noeuds, elements;
  int nb_noeuds = 0, e = 0;
  for (const SorteHexa& s : sortes_hexa)
  {
    std::unique_ptr<ElemGeomC0> ref;
    if (s.interpol == LINEAIRE) ref = std::make_unique<GeomHexalin>(8);
    else if (s.interpol == QUADRATIQUE) ref = std::make_unique<GeomHexaQuad>(8);
    else ref = std::make_unique<GeomHexaQuadComp>(8);
    const Tableau<Coordonnee>& pts = ref->PtelemRef();
    EXPECT_EQ(pts.Taille(), s.nbne);
    elements << ++e << " HEXAEDRE " << Nom_interpol(s.interpol) << " " << s.variante;
    for (int i = 1; i <= pts.Taille(); ++i)
    {
      noeuds << ++nb_noeuds << " " << pts(i)(1) + 3. * e << " " << pts(i)(2) << " " << pts(i)(3) << "\n";
      elements << " " << nb_noeuds;
    }
    elements << "\n";
  }
  return "nom_maillage sortes\nnoeuds\n" + std::to_string(nb_noeuds) + " NOEUDS\n" + noeuds.str() + "elements\n" +
         std::to_string(e) + " ELEMENTS\n" + elements.str();
}

// Nodes, elements (kind, node numbers) and references of two meshes are the same.
void Compare(const Lecture& a, const Lecture& b)
{
  const Maillage& ma = *a.mail;
  const Maillage& mb = *b.mail;
  ASSERT_EQ(mb.Nombre_noeud(), ma.Nombre_noeud());
  for (int i = 1; i <= ma.Nombre_noeud(); ++i)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(mb.Noeud_mail(i).Coord0()(k), ma.Noeud_mail(i).Coord0()(k)) << i;
  ASSERT_EQ(mb.Nombre_element(), ma.Nombre_element());
  for (int e = 1; e <= ma.Nombre_element(); ++e)
  {
    EXPECT_TRUE(mb.Element_mail(e).Signature_element() == ma.Element_mail(e).Signature_element()) << e;
    const Tableau<Noeud*>& ta = ma.Element_mail(e).Tab_noeud_const();
    const Tableau<Noeud*>& tb = mb.Element_mail(e).Tab_noeud_const();
    ASSERT_EQ(tb.Taille(), ta.Taille());
    for (int j = 1; j <= ta.Taille(); ++j) EXPECT_EQ(tb(j)->Num_noeud(), ta(j)->Num_noeud());
  }
  EXPECT_EQ(RecordRefs(b.refs), RecordRefs(a.refs));
}

TEST(MaillageHexa, ToutesLesSortesEtToutesLesReferencesLuesEcritesRelues)
{
  ParaGlob para(3);
  // The program builds a prototype of every kind before any mesh.
  std::vector<std::unique_ptr<Element> > prototypes;
  for (const SorteHexa& s : sortes_hexa)
  {
    prototypes.emplace_back(Element::Choix_element(0, 0, HEXAEDRE, s.interpol, MECA_SOLIDE_DEFORMABLE, s.variante));
    ASSERT_NE(prototypes.back(), nullptr) << Nom_interpol(s.interpol) << s.variante;
  }
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("source.kor", Kor_toutes_sortes());
  // Every kind a .lis file holds: nodes, elements, faces, edges, element nodes,
  // integration points, integration points of edges.
  RepertoireTemporaire::Ecrire("source.lis",
                               "N_bout 1 2 3\n"
                               "E_quadra 5 6 7\n"
                               "F_faces 1 1 11 6\n"
                               "A_aretes 2 12 9 1\n"
                               "P_sommets 3 8 10 27\n"
                               "G_points 4 64 2 1\n"
                               "L_points 5 2 1 11 3 2\n");
  Lecture a;
  Lit(a, "source");
  ASSERT_EQ(a.mail->Nombre_element(), nb_sortes);
  for (int e = 1; e <= nb_sortes; ++e)
  {
    const Element::Signature sig = a.mail->Element_mail(e).Signature_element();
    EXPECT_EQ(sig.id_interpol, sortes_hexa[e - 1].interpol) << e;
    EXPECT_EQ(sig.infos_annexes, sortes_hexa[e - 1].variante) << e;
    EXPECT_EQ(a.mail->Element_mail(e).Tab_noeud_const().Taille(), sortes_hexa[e - 1].nbne) << e;
  }
  for (const char* nom : {"N_bout", "E_quadra", "F_faces", "A_aretes", "P_sommets", "G_points", "L_points"})
    EXPECT_TRUE(a.refs.Existe(nom, 1)) << nom;

  // Written by the writer, read again: the same mesh, and the same files when written again.
  kvtest::CaptureCout([&] { a.mail->Affiche_dans_kor_lis(a.refs, TEMPS_0); });
  const std::string kor = RepertoireTemporaire::Lire("sortes.kor");
  const std::string lis = RepertoireTemporaire::Lire("sortes.lis");
  Lecture b;
  Lit(b, "sortes");
  Compare(a, b);
  kvtest::CaptureCout([&] { b.mail->Affiche_dans_kor_lis(b.refs, TEMPS_0); });
  EXPECT_EQ(RepertoireTemporaire::Lire("sortes.kor"), kor);
  EXPECT_EQ(RepertoireTemporaire::Lire("sortes.lis"), lis);

  // The restart record of the references, read back into a new registry, writes the same.
  std::istringstream ent(RecordRefs(a.refs));
  LesReferences relues;
  kvtest::CaptureCout([&] { relues.Lecture_base_info(ent, 1); });
  EXPECT_EQ(RecordRefs(relues), RecordRefs(a.refs));
}

TEST(MaillageHexa, HexaQ_cm64ptiArreteALaLecture)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("q64.kor",
                               "nom_maillage q64\nnoeuds\n20 NOEUDS\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 3 0 0\n5 4 0 0\n"
                               "6 5 0 0\n7 6 0 0\n8 7 0 0\n9 8 0 0\n10 9 0 0\n11 0 1 0\n12 1 1 0\n13 2 1 0\n"
                               "14 3 1 0\n15 4 1 0\n16 5 1 0\n17 6 1 0\n18 7 1 0\n19 8 1 0\n20 9 1 0\n"
                               "elements\n1 ELEMENTS\n1 HEXAEDRE QUADRATIQUE _cm64pti 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "
                               "15 16 17 18 19 20\n");
  RepertoireTemporaire::Ecrire("q64.lis", "");
  // The prototype is built without data; the first element of the kind stops.
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, "_cm64pti"));
  Lecture a;
  KV_EXPECT_STOP(Lit(a, "q64", false), "\n *** methode en developpement !! \n void GeomHexaQuad::Calcul_extrapol(int nbi)");
}

}  // namespace
