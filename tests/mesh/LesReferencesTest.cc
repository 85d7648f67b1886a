/*
 * Checks a set of mesh references through the three text forms it passes through: records of a
 * command file, a .lis file and a restart record. The reading tests write a small file, open a
 * reader on it, move to the first record and let the reference set consume records until a foreign
 * keyword. Other tests fill the set directly, then renumber nodes or elements, drop meshes or
 * assign between reference classes. Round trips are judged by comparing restart texts, and fatal
 * errors by the message printed on stopping.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "mesh/LesReferences.h"
#include "mesh/ReferenceAF.h"
#include "mesh/ReferenceNE.h"
#include "mesh/ReferencePtiAF.h"

namespace {

// Copies a table indexed from 1 into a vector, so that one comparison with a literal checks size,
// values and order together.
std::vector<int> V(const Tableau<int>& t)
{
  std::vector<int> v;
  for (int i = 1; i <= t.Taille(); ++i) v.push_back(t(i));
  return v;
}

// The case 1 restart text serves as an equality test: two sets count as the same when their texts
// match.
std::string Record(const LesReferences& refs)
{
  std::ostringstream s;
  refs.Ecriture_base_info(s, 1);
  return s.str();
}

// Reads the references of mesh 1 from a command file of the given text.
class LectureRefs : public ::testing::Test
{
 protected:
  // The order matters: the file must exist before it is opened, NouvelleDonnee loads the first
  // record, and the mesh number and kind are set before Lecture. With the default type the first
  // letter of each name chooses the kind. Output from opening is discarded, so sortie holds only
  // what Lecture printed.
  void Lit(const std::string& contenu, const char* type = "rien_actuellement")
  {
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    {
      kvtest::CoutCapture capture;
      lec->OuvrirFichier();
    }
    lec->NouvelleDonnee();
    refs.NbMaille(1);
    refs.Indic(type);
    sortie = kvtest::CaptureCout([&] { refs.Lecture(*lec); });
  }
  // Members are built from top to bottom and destroyed in reverse, so para and rep exist before
  // the reader and the references and outlive them.
  ParaGlob para{3};
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
  LesReferences refs;
  std::string sortie;
};

const char* const liste_complete =
    "N_haut 1 2\n"
    "  3\n"
    "E_bloc 1 1 4\n"
    "F_dessus 1 3 2\n"
    "3 5 1\n"
    "G_pts 4 1 2.9 1e1\n"
    "L_ar 7 2 1 7 2 2\n"
    "A_cote 5 2\n"
    "P_som 1 4 2 4\n"
    "N_a\n"
    "N_b 7 8\n"
    "TYPE_DE_CALCUL\n";

TEST_F(LectureRefs, ToutesLesSortesParLaPremiereLettre)
{
  Lit(liste_complete);
  EXPECT_NE(lec->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);  // left for the caller
  // Trouve returns the base class, and static_cast checks nothing: each cast below is right only
  // because the first letter has fixed the class that was built.
  const auto& nh = static_cast<const ReferenceNE&>(refs.Trouve("N_haut", 1));
  EXPECT_EQ(nh.Indic(), 1);
  EXPECT_EQ(V(nh.Tab_num()), (std::vector<int>{1, 2, 3}));
  const auto& eb = static_cast<const ReferenceNE&>(refs.Trouve("E_bloc", 1));
  EXPECT_EQ(eb.Indic(), 2);
  EXPECT_EQ(V(eb.Tab_num()), (std::vector<int>{1, 4}));
  const auto& fd = static_cast<const ReferenceAF&>(refs.Trouve("F_dessus", 1));
  EXPECT_EQ(fd.Indic(), 3);
  EXPECT_EQ(V(fd.Tab_Elem()), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(V(fd.Tab_FA()), (std::vector<int>{3, 3, 1}));  // (2,3) split over two records
  const auto& g = static_cast<const ReferenceAF&>(refs.Trouve("G_pts", 1));
  EXPECT_EQ(g.Indic(), 6);
  EXPECT_EQ(V(g.Tab_Elem()), (std::vector<int>{4, 2}));
  EXPECT_EQ(V(g.Tab_FA()), (std::vector<int>{1, 10}));
  const auto& l = static_cast<const ReferencePtiAF&>(refs.Trouve("L_ar", 1));
  EXPECT_EQ(l.Indic(), 8);
  EXPECT_TRUE(l.Contient_PtiAF(7, 2, 2));
  // (7,1,2) is the stored (7,2,1) with its last two numbers exchanged, so a mix-up of the columns
  // would show here.
  EXPECT_FALSE(l.Contient_PtiAF(7, 1, 2));
  EXPECT_EQ(refs.Trouve("A_cote", 1).Indic(), 4);
  EXPECT_EQ(refs.Trouve("P_som", 1).Indic(), 5);
  // A name alone on its record does not swallow the next reference.
  EXPECT_EQ(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Taille(), 0);
  EXPECT_NE(sortie.find("WARNING : aucun numero attache a la reference = N_a"), std::string::npos);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_b", 1)).Tab_num()),
            (std::vector<int>{7, 8}));
  EXPECT_FALSE(refs.Existe("N_haut", 2));
  EXPECT_FALSE(refs.Existe("N_c", 1));
  // Existe answers false for a mesh beyond the last one, whereas Trouve stops the run.
  KV_EXPECT_STOP(refs.Trouve("N_haut", 3), " n'existe pas \n");

  // Iteration: names in byte order.
  std::vector<std::string> noms;
  for (const Reference* r = refs.Init_et_Premiere(); r != nullptr; r = refs.Reference_suivante())
    noms.push_back(r->Nom());
  EXPECT_EQ(noms, (std::vector<std::string>{"A_cote", "E_bloc", "F_dessus", "G_pts", "L_ar",
                                            "N_a", "N_b", "N_haut", "P_som"}));
  // Once the end is reached, a further call still gives null and does not start again from the
  // first name.
  EXPECT_EQ(refs.Reference_suivante(), nullptr);
}

TEST_F(LectureRefs, SorteImposeeNoeud)
{
  // The imposed kind overrides the letters E and F. F_y holds a single number, which is complete
  // as a node list but would be half a pair for faces.
  Lit("E_x 1 2\nF_y 3\nTYPE_DE_CALCUL\n", "noeud");
  EXPECT_EQ(refs.Trouve("E_x", 1).Indic(), 1);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("F_y", 1)).Tab_num()),
            (std::vector<int>{3}));
}

TEST_F(LectureRefs, PremiereLettreInconnue)
{
  // The steps of Lit are repeated because it assigns sortie only when Lecture returns; here
  // Lecture throws, and the message must be read from a capture that is still alive. The
  // lower-case n shows that the letter is case sensitive.
  RepertoireTemporaire::Ecrire("calc.info", "n_x 1 2\nTYPE_DE_CALCUL\n");
  lec = Lecteur("calc");
  {
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
  }
  lec->NouvelleDonnee();
  kvtest::CoutCapture capture;
  EXPECT_THROW(refs.Lecture(*lec), UtilLecture::ErrNouvelleDonnee);
  EXPECT_NE(capture.str().find("le premier caractere de l'identificateur"), std::string::npos);
}

TEST_F(LectureRefs, NomEnDouble)
{
  // A name must be unique within one mesh; the same name may appear in several meshes, as a later
  // test does with N_a.
  RepertoireTemporaire::Ecrire("calc.info", "N_a 1\nN_a 2\nTYPE_DE_CALCUL\n");
  lec = Lecteur("calc");
  {
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
  }
  lec->NouvelleDonnee();
  kvtest::CoutCapture capture;
  EXPECT_THROW(refs.Lecture(*lec), UtilLecture::ErrNouvelleDonnee);
  EXPECT_NE(capture.str().find("deux refs ont le meme nom"), std::string::npos);
}

// A .lis file written and read back gives the same references.
TEST_F(LectureRefs, FichierLisRelu)
{
  Lit(liste_complete);
  // More than 20 numbers: two lines in the .lis record.
  Tableau<int> grand(25);
  for (int i = 1; i <= 25; ++i) grand(i) = i;
  refs.Ajout_reference(new ReferenceNE(grand, 1, 1, "N_grand"));
  // Kind 7 cannot be read back from a .lis file: it is left out with a warning.
  Tableau<int> un(1, 1);
  refs.Ajout_reference(new ReferencePtiAF(un, un, un, 1, 7, "P_face"));
  const std::string attention = kvtest::CaptureCout([&] { refs.Affiche_dans_lis("maillage", 1); });
  EXPECT_NE(attention.find("P_face"), std::string::npos);
  const std::string lis = RepertoireTemporaire::Lire("maillage.lis");
  EXPECT_EQ(lis.find("P_face"), std::string::npos);
  EXPECT_NE(lis.find("\nN_grand 1 2 "), std::string::npos);
  EXPECT_NE(lis.find("20 \n21 22 23 24 25 \n"), std::string::npos);

  LesReferences relu;
  // The .lis text has no closing keyword of its own, so one is added on a new line to give Lecture
  // a record to stop on.
  RepertoireTemporaire::Ecrire("relu.info", lis + "\nTYPE_DE_CALCUL\n");
  auto lec2 = Lecteur("relu");
  {
    kvtest::CoutCapture capture;
    lec2->OuvrirFichier();
  }
  lec2->NouvelleDonnee();
  relu.NbMaille(1);
  relu.Indic("rien_actuellement");
  kvtest::CaptureCout([&] { relu.Lecture(*lec2); });
  // What the .lis file leaves out must go from the original too, or the two restart texts would
  // differ.
  refs.SupprimeReference("P_face", 1);
  refs.SupprimeReference("N_a", 1);  // empty: not written either
  EXPECT_EQ(Record(relu), Record(refs));
}

TEST(LesReferences, RenumerotationEtSuppression)
{
  ParaGlob para(3);
  LesReferences refs;
  Tableau<int> t(3);
  // Node 4 is absent on purpose: its removal must shift 5 and 7 without shortening the list.
  t(1) = 3; t(2) = 5; t(3) = 7;
  refs.Ajout_reference(new ReferenceNE(t, 1, 1, "N_a"));
  refs.Ajout_reference(new ReferenceNE(t, 1, 1, "N_b"));
  Tableau<int> e(3), f(3);
  // The pairs are (1,3), (2,1), (4,2); L_a adds 4 as the third number of each.
  e(1) = 1; e(2) = 2; e(3) = 4;
  f(1) = 3; f(2) = 1; f(3) = 2;
  refs.Ajout_reference(new ReferenceAF(e, f, 1, 3, "F_a"));
  refs.Ajout_reference(new ReferenceAF(e, f, 1, 5, "P_a"));
  Tableau<int> p(3, 4);
  refs.Ajout_reference(new ReferencePtiAF(e, f, p, 1, 8, "L_a"));

  // Nodes: k -> k-1 beyond 4, node 4 removed; then 5 and 7 merged.
  Tableau<int> nv(10);
  Tableau<bool> supp(10, false);
  // nv is indexed by old number and gives the new one: 3, 5, 7 become 3, 4, 6. Old nodes 4 and 5
  // both map to 4, so supp is what tells the removed one apart.
  for (int k = 1; k <= 10; ++k) nv(k) = k > 4 ? k - 1 : k;
  supp(4) = true;
  refs.Mise_a_jour_ref_noeud(nv, 1, supp);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Tab_num()),
            (std::vector<int>{3, 4, 6}));
  Tableau<int> fusion(10);
  for (int k = 1; k <= 10; ++k) fusion(k) = k;
  // In the new numbering, 3, 4, 6 becomes 3, 4, 4, and the repeated 4 must be kept once.
  fusion(6) = 4;
  refs.Mise_a_jour_ref_noeud(fusion, 1);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Tab_num()),
            (std::vector<int>{3, 4}));
  // The size of the table sets the accepted range: node 3 of N_a lies outside [1,2] and stops the
  // run.
  Tableau<int> court(2);
  KV_EXPECT_STOP(refs.Mise_a_jour_ref_noeud(court, 1),
                 " n'appartient pas a l'intervalle des noeuds disponibles [1,2] ");

  // Elements: element 2 removed, 4 -> 3; kinds 3, 5 and 8 follow.
  Tableau<int> nve(4);
  Tableau<bool> suppe(4, false);
  // Elements 2 and 3 both map to 2, and suppe marks 2 as gone. Pair (2,1) is dropped and (4,2)
  // becomes (3,2), so the face column must lose the same entry as the element column.
  nve(1) = 1; nve(2) = 2; nve(3) = 2; nve(4) = 3;
  suppe(2) = true;
  refs.Mise_a_jour_ref_element(nve, 1, suppe);
  for (const char* nom : {"F_a", "P_a"})
  {
    const auto& r = static_cast<const ReferenceAF&>(refs.Trouve(nom, 1));
    EXPECT_EQ(V(r.Tab_Elem()), (std::vector<int>{1, 3})) << nom;
    EXPECT_EQ(V(r.Tab_FA()), (std::vector<int>{3, 2})) << nom;
  }
  const auto& l = static_cast<const ReferencePtiAF&>(refs.Trouve("L_a", 1));
  EXPECT_EQ(V(l.Tab_Elem()), (std::vector<int>{1, 3}));
  EXPECT_EQ(V(l.Tab_Pti()), (std::vector<int>{4, 4}));

  // A mesh without references: a warning, nothing changed, the run goes on.
  const std::string s = kvtest::CaptureCout([&] {
    refs.Mise_a_jour_ref_noeud(nv, 2, supp);
    refs.Mise_a_jour_ref_element(nve, 5, suppe);
  });
  EXPECT_NE(s.find("qui soit n'existe pas ou soit n'a pas de reference !!"), std::string::npos);

  // An unknown name is fatal, unlike the mesh without references above, which only gives a
  // warning.
  KV_EXPECT_STOP(refs.SupprimeReference("N_z", 1), " \n pb2 la reference de nom N_z");
}

TEST(LesReferences, SuppressionDUnMaillageEtDecalage)
{
  ParaGlob para(3);
  LesReferences refs;
  // Each mesh stores its own number as its single node, so the content still tells where a
  // reference came from after a shift.
  for (int m = 1; m <= 3; ++m)
    refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, m), m, 1, "N_a"));
  // With true the later meshes move down: mesh 3 becomes mesh 2, its reference carries the new
  // mesh number, and its node is still 3.
  refs.Supprime_tour_lesRef_un_maillage(2, true);
  EXPECT_EQ(refs.NbMaillages(), 2);
  EXPECT_EQ(refs.Trouve("N_a", 2).Nbmaille(), 2);
  EXPECT_EQ(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 2)).Numero(1), 3);
  // With false the mesh is emptied but keeps its place, so mesh 2 is not renumbered.
  refs.Supprime_tour_lesRef_un_maillage(1, false);
  EXPECT_FALSE(refs.Existe("N_a", 1));
  EXPECT_TRUE(refs.Existe("N_a", 2));
  refs.Supprime_tour_lesRef_un_maillage(7, true);  // nothing
  EXPECT_EQ(refs.NbMaillages(), 2);
}

TEST(LesReferences, EnregistrementDeRedemarrage)
{
  ParaGlob para(3);
  LesReferences refs;
  refs.Ajout_reference(new ReferenceNE(Tableau<int>(2, 1), 1, 1, "N_a"));
  Tableau<int> un(2, 1);
  refs.Ajout_reference(new ReferencePtiAF(un, un, un, 1, 7, "P_face"));
  // Adding to mesh 3 while only mesh 1 exists creates an empty mesh 2, which the record must also
  // carry.
  refs.Ajout_reference(new ReferenceAF(un, un, 3, 6, "G_x"));
  const std::string texte = Record(refs);
  EXPECT_NE(texte.find("_nombre= 0"), std::string::npos);  // mesh 2, no reference
  LesReferences relu;
  // Lecture_base_info has to pass over three foreign lines before it reaches its own header.
  std::istringstream ent("buf0_LesReferences ligne\nautre\nencore\n" + texte);
  relu.Lecture_base_info(ent, 1);
  EXPECT_EQ(Record(relu), texte);
  // Kind 7 survives the restart record, although the .lis file leaves it out.
  EXPECT_EQ(relu.Trouve("P_face", 1).Indic(), 7);
  // Case 2: the header only, the references untouched.
  std::ostringstream court;
  relu.Ecriture_base_info(court, 2);
  std::istringstream ent2(court.str());
  relu.Lecture_base_info(ent2, 2);
  EXPECT_EQ(Record(relu), texte);
  std::istringstream faux(" ****taille_tableau_references= 1 ****x_nombre= 1 type_de_reference= 9 A 1");
  KV_EXPECT_STOP(relu.Lecture_base_info(faux, 1), "valeur incorrecte du type de reference indic =  9");
}

TEST(References, AffectationEntreClasses)
{
  ParaGlob para(3);
  ReferenceNE ne(Tableau<int>(2, 5), 1, 1, "N_a");
  ReferenceAF af(Tableau<int>(1, 1), Tableau<int>(1, 2), 1, 3, "F_a");
  ReferenceNE autre(1, 2);
  // Assigning through a Reference& exercises the operator chosen by the real class of the left
  // side, which must then check the class of the right side.
  Reference& r = autre;
  r = ne;
  EXPECT_EQ(autre.Nom(), "N_a");
  EXPECT_EQ(autre.Taille(), 2);
  KV_EXPECT_STOP(r = af, "la reference ref n'est ni celle de noeud ni celle d'elements");
  ReferencePtiAF pti(1, 7);
  Reference& rp = pti;
  KV_EXPECT_STOP(rp = af, "ReferencePtiAF::operator=");
}

TEST(References, DoublonsEtChangements)
{
  ParaGlob para(3);
  Tableau<int> t(5);
  // For nodes the first occurrence stays: 5, 3, 5, 3, 7 gives 5, 3, 7.
  t(1) = 5; t(2) = 3; t(3) = 5; t(4) = 3; t(5) = 7;
  ReferenceNE ne(t, 1, 1, "N_a");
  ne.Supprime_doublons_internes();
  EXPECT_EQ(V(ne.Tab_num()), (std::vector<int>{5, 3, 7}));
  Tableau<int> e(4), f(4);
  // For pairs the last occurrence stays: (1,3), (2,3), (1,3), (1,4) gives (2,3), (1,3), (1,4).
  // Sharing the element alone does not make a duplicate.
  e(1) = 1; e(2) = 2; e(3) = 1; e(4) = 1;
  f(1) = 3; f(2) = 3; f(3) = 3; f(4) = 4;
  ReferenceAF af(e, f, 1, 3, "F_a");
  af.Supprime_doublons_internes();
  EXPECT_EQ(V(af.Tab_Elem()), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(V(af.Tab_FA()), (std::vector<int>{3, 3, 4}));
  // Three pairs are left after the removal, so position 4 is just past the end.
  KV_EXPECT_STOP(af.Change_num_AF_dans_ref(4, 1, 1), " ce qui est en dehors des valeurs possibles ");
  ReferencePtiAF pti(1, 8);
  KV_EXPECT_STOP(pti.Change_tab_num(Tableau<int>(4), Tableau<int>(4), Tableau<int>(3)),
                 "les tailles des trois tableaux sont differentes");
  // The four triples are all (1,2,3), and the size stays 4: Change_tab_num does not remove
  // duplicates.
  pti.Change_tab_num(Tableau<int>(4, 1), Tableau<int>(4, 2), Tableau<int>(4, 3));
  EXPECT_EQ(pti.Taille(), 4);
}

}  // namespace
