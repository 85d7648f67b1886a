/*
 * Checks the named lists of mesh entities and the registry that holds them by name and mesh.
 * Command file text goes through the reader into the registry, where a name's first letter or an
 * imposed type selects the class; the results are then compared with expected number lists. Other
 * tests renumber or remove nodes, elements and meshes, and send registries through the .lis and
 * restart texts and back. Damaged input must be refused with a message naming the reference. The
 * end of the file compares duplicate removal with a plain definition, then runs it on a million
 * numbers.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "nodes/ReferencePtiAF.h"

namespace {

std::vector<int> V(const Tableau<int>& t)
{
  // Copies the 1-based table into a std::vector, which the test macros can compare and print.
  std::vector<int> v;
  for (int i = 1; i <= t.Taille(); ++i) v.push_back(t(i));
  return v;
}

std::string Record(const LesReferences& refs)
{
  // The restart text serves as a fingerprint: two registries are taken as equal when their texts
  // for case 1 are identical.
  std::ostringstream s;
  refs.Ecriture_base_info(s, 1);
  return s.str();
}

// Reads the references of mesh 1 from a command file of the given text.
class LectureRefs : public ::testing::Test
{
 protected:
  // With "rien_actuellement" the first letter of a name decides its kind; a type such as "noeud"
  // imposes one.
  void Lit(const std::string& contenu, const char* type = "rien_actuellement")
  {
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    {
      // This capture ends with the block, so that sortie later holds the messages of Lecture
      // without those of opening the file.
      kvtest::CoutCapture capture;
      lec->OuvrirFichier();
    }
    // The reader must stand on the first record, and the registry must know the mesh and the type,
    // before Lecture is called.
    lec->NouvelleDonnee();
    refs.NbMaille(1);
    refs.Indic(type);
    sortie = kvtest::CaptureCout([&] { refs.Lecture(*lec); });
  }
  ParaGlob para{3};
  // Members are destroyed in reverse order, so the reader declared below goes before the temporary
  // directory holding its file.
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
  // The static_cast relies on the letter: N and E give a ReferenceNE, F, A, P and G a ReferenceAF,
  // L a ReferencePtiAF. N_haut also shows a list continued on the next record.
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
  // The pairs are (4, 1) and (2, 10): 2.9 is truncated to 2 and 1e1 is read as 10.
  EXPECT_EQ(V(g.Tab_Elem()), (std::vector<int>{4, 2}));
  EXPECT_EQ(V(g.Tab_FA()), (std::vector<int>{1, 10}));
  const auto& l = static_cast<const ReferencePtiAF&>(refs.Trouve("L_ar", 1));
  EXPECT_EQ(l.Indic(), 8);
  EXPECT_TRUE(l.Contient_PtiAF(7, 2, 2));
  // The order of the parts matters: (7, 1, 2) holds the same numbers as the stored (7, 2, 1) but
  // is another item.
  EXPECT_FALSE(l.Contient_PtiAF(7, 1, 2));
  EXPECT_EQ(refs.Trouve("A_cote", 1).Indic(), 4);
  EXPECT_EQ(refs.Trouve("P_som", 1).Indic(), 5);
  // A name alone on its record does not swallow the next reference.
  EXPECT_EQ(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Taille(), 0);
  EXPECT_NE(sortie.find("WARNING : aucun numero attache a la reference = N_a"), std::string::npos);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_b", 1)).Tab_num()),
            (std::vector<int>{7, 8}));
  // A name is looked up within its mesh, so N_haut of mesh 1 is unknown in mesh 2. Existe answers
  // false where Trouve stops the run.
  EXPECT_FALSE(refs.Existe("N_haut", 2));
  EXPECT_FALSE(refs.Existe("N_c", 1));
  KV_EXPECT_STOP(refs.Trouve("N_haut", 3), " n'existe pas \n");

  // Iteration: names in byte order.
  std::vector<std::string> noms;
  // Init_et_Premiere restarts the walk and Reference_suivante returns null at the end, and null
  // again if called once more.
  for (const Reference* r = refs.Init_et_Premiere(); r != nullptr; r = refs.Reference_suivante())
    noms.push_back(r->Nom());
  EXPECT_EQ(noms, (std::vector<std::string>{"A_cote", "E_bloc", "F_dessus", "G_pts", "L_ar",
                                            "N_a", "N_b", "N_haut", "P_som"}));
  EXPECT_EQ(refs.Reference_suivante(), nullptr);
}

// The last name of a list, alone before the keyword that ends it, is an empty reference
// as one before another name is.
TEST_F(LectureRefs, DernierNomSeulReferenceVide)
{
  const std::vector<std::string> noms = {"N_z", "E_z", "F_z", "A_z", "G_z"};
  for (size_t i = 0; i < noms.size(); ++i)
  {
    const std::string& nom = noms[i];
    // The registry of the fixture is kept from one turn to the next, so each turn needs a new
    // first name: a repeated one would be refused as a duplicate.
    const std::string avant = "N_b" + std::to_string(i);
    SCOPED_TRACE(nom);
    Lit(avant + " 7 8\n" + nom + "\nTYPE_DE_CALCUL\n");
    EXPECT_NE(lec->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);
    ASSERT_TRUE(refs.Existe(nom, 1));
    EXPECT_EQ(refs.Trouve(nom, 1).Nb_entrees(), 0);
    EXPECT_NE(sortie.find("WARNING : aucun numero attache a la reference = " + nom), std::string::npos);
    EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve(avant, 1)).Tab_num()), (std::vector<int>{7, 8}));
  }
}

TEST_F(LectureRefs, SorteImposeeNoeud)
{
  // With the node type imposed, both names start with N and are accepted as kind 1.
  Lit("N_x 1 2\nN_y 3\nTYPE_DE_CALCUL\n", "noeud");
  EXPECT_EQ(refs.Trouve("N_x", 1).Indic(), 1);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_y", 1)).Tab_num()),
            (std::vector<int>{3}));
}

// Where the kind is imposed, a name whose first letter gives another kind (or none) is
// refused, naming it: it would be read back from a .lis by its letter.
TEST(LectureRefsImposees, PremiereLettreDUneAutreSorte)
{
  // The first four letters belong to other kinds. A digit and a lower case n belong to none.
  const char* const noms[] = {"E_x", "F_X", "A_b", "G_p", "7", "n_x"};
  for (const char* nom : noms)
  {
    SCOPED_TRACE(nom);
    ParaGlob para{3};
    RepertoireTemporaire rep;
    // (a record that begins with a number after a reference would continue its list)
    RepertoireTemporaire::Ecrire("calc.info", std::string(nom) + " 1 2\nN_apres 1\nTYPE_DE_CALCUL\n");
    std::unique_ptr<UtilLecture> lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    lec->NouvelleDonnee();
    LesReferences refs;
    refs.NbMaille(1);
    refs.Indic("noeud");
    KV_EXPECT_EXCEPTION(refs.Lecture(*lec), UtilLecture::ErrNouvelleDonnee,
                        std::string("\n erreur en lecture de la reference ") + nom +
                            " : elle est lue comme une reference de type noeud mais la premiere lettre de son nom ne "
                            "donne pas ce type ");
    // The refusal comes before registration, so the name must be absent from the registry.
    EXPECT_FALSE(refs.Existe(nom, 1));
  }
}

TEST_F(LectureRefs, PremiereLettreInconnue)
{
  // The steps of Lit are repeated by hand because Lecture throws here: the exception would leave
  // Lit before the captured text is stored in sortie.
  RepertoireTemporaire::Ecrire("calc.info", "n_x 1 2\nTYPE_DE_CALCUL\n");
  lec = Lecteur("calc");
  {
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
  }
  lec->NouvelleDonnee();
  // This capture stays open through the throw, so the message can be examined afterwards.
  kvtest::CoutCapture capture;
  EXPECT_THROW(refs.Lecture(*lec), UtilLecture::ErrNouvelleDonnee);
  EXPECT_NE(capture.str().find("le premier caractere de l'identificateur"), std::string::npos);
}

TEST_F(LectureRefs, NomEnDouble)
{
  // Both references fall in mesh 1, where a name must be unique; the second one makes the reading
  // fail.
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

// Lists that would swallow what follows, or numbers that no node, element or local
// entity can have: a reading error (-1) that names the reference.
TEST_F(LectureRefs, ListeIncompleteOuNumeroImpossible)
{
  struct Cas
  {
    const char* contenu;
    const char* message;
  };
  // In the first case A_f takes pairs: (1, 2) is complete and 3 is left alone, hence 1 number out
  // of 2. L_a takes triples and ends with 2 out of 3. 0.5 is refused since it truncates to 0, and
  // 2147483648 is one more than an int can hold. In the last case N_b stands inside a record,
  // where a number is expected, so it does not open a new reference.
  const Cas cas[] = {
      {"A_f 1 2 3\nA_g 4 5\nTYPE_DE_CALCUL\n",
       "reference A_f : le dernier element de la liste est incomplet, 1 nombre(s) lu(s) sur 2"},
      {"L_a 7 2 1 7 2\nE_b 1\nTYPE_DE_CALCUL\n",
       "reference L_a : le dernier element de la liste est incomplet, 2 nombre(s) lu(s) sur 3"},
      {"G_a 1 2\n3 x\nTYPE_DE_CALCUL\n", "reference G_a : ce mot n'est pas un numero : x"},
      {"F_a 1 2 3\nTYPE_DE_CALCUL\n",
       "reference F_a : le dernier element de la liste est incomplet, 1 nombre(s) lu(s) sur 2"},
      {"F_a 1 2 3\n",
       "reference F_a : le dernier element de la liste est incomplet, 1 nombre(s) lu(s) sur 2"},
      {"N_a 1 -3\nTYPE_DE_CALCUL\n", "reference N_a : numero impossible : -3"},
      {"N_a 0 2\nTYPE_DE_CALCUL\n", "reference N_a : numero impossible : 0"},
      {"N_a 0.5\nTYPE_DE_CALCUL\n", "reference N_a : numero impossible : 0.5"},
      {"E_a 1e300\nTYPE_DE_CALCUL\n", "reference E_a : numero impossible : 1e300"},
      {"E_a 2147483648\nTYPE_DE_CALCUL\n", "reference E_a : numero impossible : 2147483648"},
      {"N_a 1\n2 -4\nTYPE_DE_CALCUL\n", "reference N_a : numero impossible : -4"},
      {"P_a 1 -2\nTYPE_DE_CALCUL\n", "reference P_a : numero impossible : -2"},
      {"N_a 1 nan 3\nTYPE_DE_CALCUL\n", "reference N_a : ce mot n'est pas un numero : nan"},
      {"N_a 1 inf\nTYPE_DE_CALCUL\n", "reference N_a : ce mot n'est pas un numero : inf"},
      {"N_a 1,5 2\nTYPE_DE_CALCUL\n", "reference N_a : ce mot n'est pas un numero : 1,5"},
      {"N_a 3 N_b 4\nTYPE_DE_CALCUL\n", "reference N_a : ce mot n'est pas un numero : N_b"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.contenu);
    RepertoireTemporaire::Ecrire("calc.info", c.contenu);
    auto lecteur = Lecteur("calc");
    {
      kvtest::CoutCapture capture;
      lecteur->OuvrirFichier();
    }
    lecteur->NouvelleDonnee();
    // A new registry for every case, so that names reused across the table do not clash.
    LesReferences lues;
    lues.NbMaille(1);
    lues.Indic("rien_actuellement");
    // Starts at 0, so a reading that wrongly succeeds fails the comparison with -1.
    int code = 0;
    const std::string texte = kvtest::CaptureCout([&] {
      // The exception is caught inside the captured call so that CaptureCout returns normally with
      // the text printed before the throw.
      try
      {
        lues.Lecture(*lecteur);
      }
      catch (const UtilLecture::ErrNouvelleDonnee& e)
      {
        code = e.code;
      }
    });
    EXPECT_EQ(code, -1);
    EXPECT_NE(texte.find(std::string("Erreur de lecture de la ") + c.message), std::string::npos) << texte;
  }
}

// The largest numbers an int holds are read, reals are truncated, items may run over
// several records.
TEST_F(LectureRefs, NumerosLimites)
{
  // L_b spreads its triples over four records: 3, 1, 2 make the first item and 4, 1, 1 the second.
  // Item boundaries and record boundaries are independent.
  Lit("N_max 2147483647 1.9\nL_b 3\n1\n2 4 1\n1\nTYPE_DE_CALCUL\n");
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_max", 1)).Tab_num()),
            (std::vector<int>{2147483647, 1}));
  const auto& l = static_cast<const ReferencePtiAF&>(refs.Trouve("L_b", 1));
  EXPECT_EQ(V(l.Tab_Elem()), (std::vector<int>{3, 4}));
  EXPECT_EQ(V(l.Tab_FA()), (std::vector<int>{1, 1}));
  EXPECT_EQ(V(l.Tab_Pti()), (std::vector<int>{2, 1}));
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
  // The name starts with P, and that letter is read as kind 5, a list of pairs, whereas this
  // reference holds triples.
  refs.Ajout_reference(new ReferencePtiAF(un, un, un, 1, 7, "P_face"));
  const std::string attention = kvtest::CaptureCout([&] { refs.Affiche_dans_lis("maillage", 1); });
  EXPECT_NE(attention.find("P_face"), std::string::npos);
  const std::string lis = RepertoireTemporaire::Lire("maillage.lis");
  EXPECT_EQ(lis.find("P_face"), std::string::npos);
  EXPECT_NE(lis.find("\nN_grand 1 2 "), std::string::npos);
  // 25 numbers are written as a line of 20 then a line of 5. Reading joins them again, since a
  // record beginning with a number continues the list.
  EXPECT_NE(lis.find("20 \n21 22 23 24 25 \n"), std::string::npos);

  LesReferences relu;
  // The keyword closes the last list, as it does in a command file.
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
  // The original registry is stripped of what the .lis file leaves out, so that the two restart
  // texts can be compared whole.
  refs.SupprimeReference("P_face", 1);
  refs.SupprimeReference("N_a", 1);  // empty: not written either
  EXPECT_EQ(Record(relu), Record(refs));
}

TEST(LesReferences, RenumerotationEtSuppression)
{
  ParaGlob para(3);
  LesReferences refs;
  Tableau<int> t(3);
  t(1) = 3; t(2) = 5; t(3) = 7;
  refs.Ajout_reference(new ReferenceNE(t, 1, 1, "N_a"));
  refs.Ajout_reference(new ReferenceNE(t, 1, 1, "N_b"));
  Tableau<int> e(3), f(3);
  e(1) = 1; e(2) = 2; e(3) = 4;
  // The items of F_a and P_a are (1, 3), (2, 1) and (4, 2); L_a adds 4 as a third part to each.
  f(1) = 3; f(2) = 1; f(3) = 2;
  refs.Ajout_reference(new ReferenceAF(e, f, 1, 3, "F_a"));
  refs.Ajout_reference(new ReferenceAF(e, f, 1, 5, "P_a"));
  Tableau<int> p(3, 4);
  refs.Ajout_reference(new ReferencePtiAF(e, f, p, 1, 8, "L_a"));

  // Nodes: k -> k-1 beyond 4, node 4 removed; then 5 and 7 merged.
  Tableau<int> nv(10);
  Tableau<bool> supp(10, false);
  // Old number to new number: 3 stays 3, 5 becomes 4 and 7 becomes 6. Node 4 is marked as removed
  // but belongs to no reference here, so N_a keeps three entries.
  for (int k = 1; k <= 10; ++k) nv(k) = k > 4 ? k - 1 : k;
  supp(4) = true;
  refs.Mise_a_jour_ref_noeud(nv, 1, supp);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Tab_num()),
            (std::vector<int>{3, 4, 6}));
  Tableau<int> fusion(10);
  for (int k = 1; k <= 10; ++k) fusion(k) = k;
  // Sending 6 to 4 turns 3, 4, 6 into 3, 4, 4, and the duplicate this creates must be dropped,
  // leaving 3, 4.
  fusion(6) = 4;
  refs.Mise_a_jour_ref_noeud(fusion, 1);
  EXPECT_EQ(V(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 1)).Tab_num()),
            (std::vector<int>{3, 4}));
  // The table covers nodes 1 and 2 while N_a holds 3, so the lookup would leave the table. The run
  // stops instead.
  Tableau<int> court(2);
  KV_EXPECT_STOP(refs.Mise_a_jour_ref_noeud(court, 1),
                 " n'appartient pas a l'intervalle des noeuds disponibles [1,2] ");

  // Elements: element 2 removed, 4 -> 3; kinds 3, 5 and 8 follow.
  Tableau<int> nve(4);
  Tableau<bool> suppe(4, false);
  // The new number given for the removed element 2 is not used: the mark in suppe takes
  // precedence, and the whole item goes. (1, 3), (2, 1), (4, 2) become (1, 3), (3, 2).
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
  // The third part follows its item: two triples remain, both still with 4.
  EXPECT_EQ(V(l.Tab_Pti()), (std::vector<int>{4, 4}));

  // A mesh without references: a warning, nothing changed, the run goes on.
  const std::string s = kvtest::CaptureCout([&] {
    refs.Mise_a_jour_ref_noeud(nv, 2, supp);
    refs.Mise_a_jour_ref_element(nve, 5, suppe);
  });
  EXPECT_NE(s.find("qui soit n'existe pas ou soit n'a pas de reference !!"), std::string::npos);

  // Removing an unknown name stops the run, unlike the unknown mesh above, which gives a warning.
  KV_EXPECT_STOP(refs.SupprimeReference("N_z", 1), " \n pb2 la reference de nom N_z");
}

TEST(LesReferences, SuppressionDUnMaillageEtDecalage)
{
  ParaGlob para(3);
  LesReferences refs;
  // The single number stored in each mesh's N_a is the mesh number, so a reference can be
  // recognised after its mesh has been renumbered.
  for (int m = 1; m <= 3; ++m)
    refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, m), m, 1, "N_a"));
  // With true, the meshes after the removed one move down: old mesh 3 becomes mesh 2, its
  // reference is updated to match, and its stored number is still 3.
  refs.Supprime_tour_lesRef_un_maillage(2, true);
  EXPECT_EQ(refs.NbMaillages(), 2);
  EXPECT_EQ(refs.Trouve("N_a", 2).Nbmaille(), 2);
  EXPECT_EQ(static_cast<const ReferenceNE&>(refs.Trouve("N_a", 2)).Numero(1), 3);
  // With false, mesh 1 loses its references but keeps its place, so mesh 2 is still found under
  // the same number.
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
  // Placing this one in mesh 3 leaves mesh 2 empty between two filled meshes; the text must still
  // record it with a count of 0, or mesh 3 would come back under another number.
  refs.Ajout_reference(new ReferenceAF(un, un, 3, 6, "G_x"));
  const std::string texte = Record(refs);
  EXPECT_NE(texte.find("_nombre= 0"), std::string::npos);  // mesh 2, no reference
  LesReferences relu;
  // The three lines placed in front of the header must be skipped by the reading.
  std::istringstream ent("buf0_LesReferences ligne\nautre\nencore\n" + texte);
  relu.Lecture_base_info(ent, 1);
  EXPECT_EQ(Record(relu), texte);
  // The restart text stores the kind as a number, so kind 7 survives here although it cannot go
  // through a .lis file.
  EXPECT_EQ(relu.Trouve("P_face", 1).Indic(), 7);
  // Case 2: the header only, the references untouched.
  std::ostringstream court;
  relu.Ecriture_base_info(court, 2);
  std::istringstream ent2(court.str());
  relu.Lecture_base_info(ent2, 2);
  EXPECT_EQ(Record(relu), texte);
  // The header and counts are well formed; the kind 9 is what the reading refuses.
  std::istringstream faux(" ****taille_tableau_references= 1 ****x_nombre= 1 type_de_reference= 9 A 1");
  KV_EXPECT_STOP(relu.Lecture_base_info(faux, 1), "valeur incorrecte du type de reference indic =  9");
}

// A damaged restart record is refused with the reader's message before anything is
// sized from its counts; the references read before it stay in the registry.
TEST(LesReferences, EnregistrementEndommageRefuse)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* texte;
    const char* message;
  };
  // Announces one mesh with one reference and stops just before the kind number, which the loop
  // adds from indic.
  const char* const tete = " ****taille_tableau_references= 1 ****x_nombre= 1 type_de_reference= ";
  // Oversized counts, negative counts, impossible numbers and texts cut short are tried on the
  // different classes. A count of 2000000000 elements fails at element 1, the first one missing,
  // and not on the size itself.
  const Cas cas[] = {
      {"N_a 1 Tableau :taille= 2000000000 ", "reference N_a : numeros illisibles"},
      {"N_a 1 Tableau :taille= -2 ", "reference N_a : nombre de numeros invalide -2"},
      {"N_a 1 Tableau :taille= 2 1 0 ", "reference N_a : numero impossible 0"},
      {"N_a ", "reference N_a : nom ou numero de maillage illisible"},
      {"F_a 1 tailleAF 2000000000 ", "reference F_a : element 1 illisible"},
      {"F_a 1 tailleAF -1 ", "reference F_a : nombre d'elements invalide -1"},
      {"A_a 1 tailleAF 1 -1 2 ", "reference A_a : numero impossible -1"},
      {"L_a 1 taillePtiAF 1 1 2 ", "reference L_a : element 1 illisible"},
  };
  // Entry k is the kind of case k, so the two tables must keep the same length and order.
  const int indic[] = {1, 1, 1, 1, 3, 3, 4, 8};
  for (std::size_t k = 0; k < sizeof(cas) / sizeof(cas[0]); ++k)
  {
    SCOPED_TRACE(cas[k].texte);
    LesReferences relu;
    std::istringstream ent(tete + std::to_string(indic[k]) + " " + cas[k].texte);
    KV_EXPECT_STOP(relu.Lecture_base_info(ent, 1), cas[k].message);
  }
  // A mesh count of 2,000,000,000 asks for nothing: the meshes are read one by one.
  LesReferences relu;
  std::istringstream enorme(" ****taille_tableau_references= 2000000000 ");
  // Nothing follows the header, so the reference count of mesh 1 cannot be read and is reported as
  // -1. One mesh has been opened by then, hence the size of 1.
  KV_EXPECT_STOP(relu.Lecture_base_info(enorme, 1), "nombre de references invalide -1");
  EXPECT_EQ(relu.NbMaillages(), 1);
  // Mesh 2 is damaged: mesh 1 was read and stays.
  std::istringstream deux(" ****taille_tableau_references= 2000000000 ****x_nombre= 1 "
                          "type_de_reference= 1 N_a 1 Tableau :taille= 1 4 "
                          "****x_nombre= 1 type_de_reference= 2 E_b 2 Tableau :taille= 3 1 ");
  // E_b announces 3 numbers and supplies 1. Mesh 2 is already counted when this stops, but E_b
  // itself is never registered.
  KV_EXPECT_STOP(relu.Lecture_base_info(deux, 1), "reference E_b : numeros illisibles");
  EXPECT_EQ(relu.NbMaillages(), 2);
  EXPECT_TRUE(relu.Existe("N_a", 1));
  EXPECT_FALSE(relu.Existe("E_b", 2));
}

TEST(References, AffectationEntreClasses)
{
  ParaGlob para(3);
  ReferenceNE ne(Tableau<int>(2, 5), 1, 1, "N_a");
  ReferenceAF af(Tableau<int>(1, 1), Tableau<int>(1, 2), 1, 3, "F_a");
  ReferenceNE autre(1, 2);
  // Assigning through the base class goes to the operator of the actual class. The target was
  // built as kind 2 and accepts a node reference, since both kinds share ReferenceNE.
  Reference& r = autre;
  r = ne;
  EXPECT_EQ(autre.Nom(), "N_a");
  EXPECT_EQ(autre.Taille(), 2);
  // Between different classes there is no conversion: the assignment stops the run, from either
  // kind of target tried here.
  KV_EXPECT_STOP(r = af, "la reference ref n'est ni celle de noeud ni celle d'elements");
  ReferencePtiAF pti(1, 7);
  Reference& rp = pti;
  KV_EXPECT_STOP(rp = af, "ReferencePtiAF::operator=");
}

TEST(References, DoublonsEtChangements)
{
  ParaGlob para(3);
  Tableau<int> t(5);
  t(1) = 5; t(2) = 3; t(3) = 5; t(4) = 3; t(5) = 7;
  ReferenceNE ne(t, 1, 1, "N_a");
  ne.Supprime_doublons_internes();
  // The last occurrences are kept: 5 at place 3, 3 at place 4 and 7 at place 5.
  EXPECT_EQ(V(ne.Tab_num()), (std::vector<int>{5, 3, 7}));
  Tableau<int> e(4), f(4);
  e(1) = 1; e(2) = 2; e(3) = 1; e(4) = 1;
  f(1) = 3; f(2) = 3; f(3) = 3; f(4) = 4;
  ReferenceAF af(e, f, 1, 3, "F_a");
  af.Supprime_doublons_internes();
  // The first (1, 3) is dropped in favour of the one at place 3, while (1, 4) differs in its
  // second part and stays.
  EXPECT_EQ(V(af.Tab_Elem()), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(V(af.Tab_FA()), (std::vector<int>{3, 3, 4}));
  // Three items are left after the cleaning, so item 4 is out of range.
  KV_EXPECT_STOP(af.Change_num_AF_dans_ref(4, 1, 1), " ce qui est en dehors des valeurs possibles ");
  ReferencePtiAF pti(1, 8);
  KV_EXPECT_STOP(pti.Change_tab_num(Tableau<int>(4), Tableau<int>(4), Tableau<int>(3)),
                 "les tailles des trois tableaux sont differentes");
  pti.Change_tab_num(Tableau<int>(4, 1), Tableau<int>(4, 2), Tableau<int>(4, 3));
  EXPECT_EQ(pti.Taille(), 4);
}

// The definition of duplicate removal, written plainly: an item is dropped when an equal
// item occurs later; what remains keeps its order.
std::vector<std::vector<int>> SansDoublonsParDefinition(const std::vector<std::vector<int>>& items)
{
  // Comparing each item with the later ones is quadratic, which is affordable for the small tables
  // used here and simple enough to act as the reference result.
  std::vector<std::vector<int>> garde;
  for (std::size_t i = 0; i < items.size(); ++i)
  {
    bool plus_loin = false;
    for (std::size_t j = i + 1; j < items.size() && !plus_loin; ++j) plus_loin = items[j] == items[i];
    if (!plus_loin) garde.push_back(items[i]);
  }
  return garde;
}

// Items of a reference of 1, 2 or 3 parts, built from items and cleaned of duplicates.
std::vector<std::vector<int>> SansDoublons(const std::vector<std::vector<int>>& items, int nb)
{
  const int n = static_cast<int>(items.size());
  // Three tables are built whatever nb is; those beyond nb are neither filled nor used.
  Tableau<int> t[3] = {Tableau<int>(n), Tableau<int>(n), Tableau<int>(n)};
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < nb; ++k) t[k](i) = items[i - 1][k];
  // Holds copies of the cleaned tables, because the reference they come from disappears at the end
  // of its branch.
  std::vector<Tableau<int>> r;
  if (nb == 1)
  {
    ReferenceNE ref(t[0], 1, 1, "N_a");
    ref.Supprime_doublons_internes();
    r = {ref.Tab_num()};
  }
  else if (nb == 2)
  {
    ReferenceAF ref(t[0], t[1], 1, 3, "F_a");
    ref.Supprime_doublons_internes();
    r = {ref.Tab_Elem(), ref.Tab_FA()};
  }
  else
  {
    ReferencePtiAF ref(t[0], t[1], t[2], 1, 8, "L_a");
    ref.Supprime_doublons_internes();
    r = {ref.Tab_Elem(), ref.Tab_FA(), ref.Tab_Pti()};
  }
  // Turns the separate tables back into items, the inverse of the filling above, so that results
  // compare directly with the expected lists.
  std::vector<std::vector<int>> v(r[0].Taille(), std::vector<int>(nb));
  for (int i = 1; i <= r[0].Taille(); ++i)
    for (int k = 0; k < nb; ++k)
    {
      EXPECT_EQ(r[k].Taille(), r[0].Taille());
      v[i - 1][k] = r[k](i);
    }
  return v;
}

// The last occurrence of each item is kept, in order of position, for numbers, pairs and
// triples; items that differ in one part only are distinct.
TEST(References, DoublonsGardeLaDerniereOccurrence)
{
  ParaGlob para(3);
  using Items = std::vector<std::vector<int>>;
  struct Cas
  {
    int nb;
    Items items;
    Items attendu;
  };
  // In 3, 1, 2, 1, 3 the kept places are 3, 4 and 5, giving 2, 1, 3. The empty list, a single item
  // and the largest int are included as limits.
  const Cas cas[] = {
      {1, {}, {}},
      {1, {{4}}, {{4}}},
      {1, {{1}, {2}, {3}}, {{1}, {2}, {3}}},
      {1, {{5}, {3}, {5}, {3}, {7}}, {{5}, {3}, {7}}},
      {1, {{9}, {9}, {9}}, {{9}}},
      {1, {{3}, {1}, {2}, {1}, {3}}, {{2}, {1}, {3}}},
      {1, {{2147483647}, {1}, {2147483647}}, {{1}, {2147483647}}},
      {2, {{1, 3}, {2, 3}, {1, 3}, {1, 4}}, {{2, 3}, {1, 3}, {1, 4}}},
      {2, {{1, 2}, {2, 1}, {1, 2}, {2, 1}}, {{1, 2}, {2, 1}}},
      {2, {{7, 1}, {7, 1}}, {{7, 1}}},
      {3, {{7, 2, 1}, {7, 2, 2}, {7, 2, 1}}, {{7, 2, 2}, {7, 2, 1}}},
      {3, {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {1, 1, 2}, {2, 1, 1}}, {{1, 2, 1}, {1, 1, 2}, {2, 1, 1}}},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(SansDoublons(c.items, c.nb), c.attendu);
    // The plain definition is checked on the same hand-written cases before it judges the random
    // ones.
    EXPECT_EQ(SansDoublonsParDefinition(c.items), c.attendu);
  }
  // Random tables with many repeats, against the plain definition.
  unsigned graine = 12345;
  // The seed is fixed, so every run draws the same tables. The arithmetic is unsigned, where
  // overflow wraps by rule, and the result lies between 1 and m.
  const auto tirage = [&graine](int m) {
    graine = graine * 1103515245u + 12345u;
    return 1 + static_cast<int>((graine >> 16) % static_cast<unsigned>(m));
  };
  for (int essai = 0; essai < 60; ++essai)
  {
    // The number of parts cycles through 1, 2 and 3, giving 20 trials for each class.
    const int nb = 1 + essai % 3, n = tirage(200);
    Items items(n, std::vector<int>(nb));
    // Values are drawn from 1 to 1 + n / 4, so single numbers repeat about four times on average.
    for (auto& it : items)
      for (int& x : it) x = tirage(1 + n / 4);
    EXPECT_EQ(SansDoublons(items, nb), SansDoublonsParDefinition(items)) << "essai " << essai;
  }
}

// At print level 4 each dropped item is named, in order of position.
TEST(References, DoublonsSignalesDansLOrdre)
{
  ParaGlob para(3);
  // The level is shared by the whole program, so it is saved here and put back at the end of the
  // test.
  const int niveau = ParaGlob::NiveauImpression();
  para.Change_niveau_impression(4);
  Tableau<int> e(5), f(5);
  // The items are (2, 1), (1, 3), (2, 1), (1, 3), (2, 1). Places 1, 2 and 3 have an equal item
  // later and are reported in that order; places 4 and 5 remain.
  e(1) = 2; e(2) = 1; e(3) = 2; e(4) = 1; e(5) = 2;
  f(1) = 1; f(2) = 3; f(3) = 1; f(4) = 3; f(5) = 1;
  ReferenceAF af(e, f, 4, 3, "F_x");
  const std::string sortie = kvtest::CaptureCout([&] { af.Supprime_doublons_internes(); });
  EXPECT_EQ(sortie,
            "\n *** attention suppression doublon: ref F_x maillage:4 element 2 face/arrete.. 1\n"
            "\n *** attention suppression doublon: ref F_x maillage:4 element 1 face/arrete.. 3\n"
            "\n *** attention suppression doublon: ref F_x maillage:4 element 2 face/arrete.. 1\n");
  EXPECT_EQ(V(af.Tab_Elem()), (std::vector<int>{1, 2}));
  EXPECT_EQ(V(af.Tab_FA()), (std::vector<int>{3, 1}));
  para.Change_niveau_impression(niveau);
}

// A million-node reference read from a command file, 20 numbers to a record, holding
// 250,000 distinct numbers: each is kept at its last occurrence, so the reference is the
// last 250,000 numbers in order. (Removing duplicates by comparing every pair would take
// far longer than the test's time limit.)
TEST_F(LectureRefs, GrandeReferenceLue)
{
  const int n = 1000000, distincts = 250000;
  std::vector<int> numeros(n);
  std::string texte = "N_grand";
  texte.reserve(8 * n);
  for (int i = 1; i <= n; ++i)
  {
    // 7919 has no factor in common with 250000, so any 250000 consecutive values of i give
    // distinct numbers, and the last quarter holds each one once. The product reaches 7919000000,
    // beyond an int, hence the cast to long. Adding 1 avoids 0, which the reader refuses.
    numeros[i - 1] = static_cast<int>((static_cast<long>(i) * 7919) % distincts) + 1;
    // The first number also starts a new record, so the name stands alone on its line. Numbers on
    // the next record make this a long list, not an empty reference.
    texte += (i % 20 == 1 ? "\n" : " ") + std::to_string(numeros[i - 1]);
  }
  Lit(texte + "\nTYPE_DE_CALCUL\n");
  const auto& ref = static_cast<const ReferenceNE&>(refs.Trouve("N_grand", 1));
  ASSERT_EQ(ref.Taille(), distincts);
  // ASSERT_EQ leaves at the first mismatch, where EXPECT_EQ could print up to 250000 failures.
  // Entry 1 is compared with numeros[750000].
  for (int i = 1; i <= distincts; ++i) ASSERT_EQ(ref.Numero(i), numeros[n - distincts + i - 1]);
}

}  // namespace
