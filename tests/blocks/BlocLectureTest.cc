// Value blocks read from records of a command file, and written back.

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

#include "EcritureEssai.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

// Reads a block back from its restart text. The state of the stream is not checked here, so each
// caller compares the result with the block that was written.
template <class B>
void Relit(const std::string& texte, B& b)
{
  std::istringstream is(texte);
  is >> b;
}

// A command file of the given records, opened; records are taken one by one.
class Blocs : public ::testing::Test
{
 protected:
  void Ouvre(const std::string& contenu)
  {
    // The file must exist before the reader opens it: the reader is given the root "calc" and the
    // records are in calc.info. The capture lasts until the end of the method and hides what the
    // opening prints.
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
  }
  // The next record, positioned for a block.
  UtilLecture& Suivant()
  {
    // Each call moves on by one record, so the calls in a test must follow the order of the
    // records given to Ouvre. The same reader is returned each time, and moving on drops what was
    // left of the previous record.
    lec->NouvelleDonnee();
    return *lec;
  }
  // rep is declared before lec, so the directory object is built first and outlives the reader
  // that has a file open.
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

TEST_F(Blocs, ScalarBlocksFromRecords)
{
  Ouvre("E_tout 2.5 suite\n"
        "N_bord pression 1e3\n"
        "E_tout une_fonction_nD_ fpression\n"
        "E_tout 2.5\n"
        "E_tout abc\n");
  BlocScal s;
  s.Lecture(Suivant());
  EXPECT_EQ(s, BlocScal("E_tout", 2.5));
  // the block reads its words only: the rest of the record is the caller's
  std::string reste;
  *lec->flot_donnee >> reste;
  EXPECT_EQ(reste, "suite");

  BlocScalType t;
  t.Lecture(Suivant());
  // The value is written as a plain number: 1e3 in the record becomes 1000.
  EXPECT_EQ(Ecrit(t), "N_bord pression 1000 ");

  // The same block is read three times in a row. It holds either a value or a function name, and
  // the accessor of the absent one returns null, so each reading must also clear the other choice.
  BlocScal_ou_fctnD f;
  f.Lecture(Suivant());
  EXPECT_EQ(f.Val(), nullptr);
  ASSERT_NE(f.Fct_nD(), nullptr);
  EXPECT_EQ(*f.Fct_nD(), "fpression");
  f.Lecture(Suivant());
  EXPECT_EQ(f.Fct_nD(), nullptr);
  ASSERT_NE(f.Val(), nullptr);
  EXPECT_EQ(*f.Val(), 2.5);
  // a word that is no number is refused, named with the reference (it was once taken as 0)
  UtilLecture& lecteur = Suivant();
  // The throw is caught inside the lambda, so the capture ends normally and gives back the printed
  // message. The record was taken beforehand to keep its own output out of the text.
  const std::string sortie =
      kvtest::CaptureCout([&] { EXPECT_THROW(f.Lecture(lecteur), UtilLecture::ErrNouvelleDonnee); });
  EXPECT_NE(sortie.find("la reference E_tout : on attendait un nombre fini"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("mot lu : \"abc\""), std::string::npos) << sortie;
}

TEST_F(Blocs, GenericBlockWithFixedCountsOrUpToItsEndWord)
{
  Ouvre("N_1 temperature 20.\n"
        "N_1 a b fin_bloc_gene_ c\n"
        "N_2 x y fin_bloc_gene_mais_plus_long\n");
  // With two names and one value, the reference N_1 counts as the first name, temperature is the
  // second and 20 the value.
  BlocGen g(2, 1);
  g.Lecture(Suivant());
  EXPECT_EQ(g.Nom(1), "N_1");
  EXPECT_EQ(g.Nom(2), "temperature");
  EXPECT_EQ(g.Val(1), 20.);
  // The block starts empty, so both counts have to come from the text.
  BlocGen relu(0, 0);
  Relit(Ecrit(g), relu);
  EXPECT_EQ(relu, g);

  // Here the names run up to the end word: N_1, a and b are kept, three in all, and c after the
  // end word is not.
  BlocGen libre(0, 0);
  libre.Lecture(Suivant());
  EXPECT_EQ(libre.DimNom(), 3);
  EXPECT_EQ(libre.DimVal(), 0);
  EXPECT_EQ(libre.Nom(3), "b");
  EXPECT_EQ(Ecrit(libre), "tab_nom 3 N_1 a b tab_valeur 0 ");

  // the end word only inside a longer word: the reading stops at the end of the record
  BlocGen long_mot(1, 4);
  long_mot.Lecture(Suivant());
  EXPECT_EQ(long_mot.DimNom(), 4);
  EXPECT_EQ(long_mot.Nom(4), "fin_bloc_gene_mais_plus_long");
  EXPECT_EQ(long_mot.DimVal(), 0);
}

TEST_F(Blocs, VectorBlocksInDimensionTwo)
{
  // Vectors now have two components, so "1. 2." is a full vector. The dimension must be set before
  // the blocks are built and read.
  ParaGlob para(2);
  Ouvre("N_haut 1. 2.\n"
        "N_haut force 3 -4\n"
        "R1 torseur 1 2 3 4 5.5\n"
        "R1 force 1. nom_Xi_ fx 3.\n"
        "R2 pression nom_Xi_ fx nom_Xi_ fy nom_VAL_ g\n");
  BlocVec v;
  v.Lecture(Suivant());
  EXPECT_EQ(v.Coord(), Coordonnee(1., 2.));
  BlocVec v2;
  Relit(Ecrit(v), v2);
  EXPECT_EQ(v2, v);
  const BlocVec copie(v);
  EXPECT_EQ(copie.NomRef(), "N_haut");
  EXPECT_EQ(copie.Coord(), v.Coord());

  BlocVecType vt;
  vt.Lecture(Suivant());
  EXPECT_EQ(vt.Mot_clef(), "force");
  EXPECT_EQ(vt.Coord(), Coordonnee(3., -4.));
  BlocVecType vt2;
  Relit(Ecrit(vt), vt2);
  EXPECT_EQ(vt2, vt);
  EXPECT_EQ(kvtest::CaptureCout([&] { vt.Affiche(); }), "\n ref = N_haut, cle: force , coord  : \t{  3 -4 }\n");

  // Two vectors then one real: the five numbers are cut into (1, 2), (3, 4) and 5.5.
  BlocVecMultType vm(2, 1);
  vm.Lecture(Suivant());
  EXPECT_EQ(vm.Vect_de_coordonnee(2), Coordonnee(3., 4.));
  EXPECT_EQ(vm.Val(1), 5.5);
  BlocVecMultType vm2(0, 0);
  Relit(Ecrit(vm), vm2);
  EXPECT_EQ(vm2, vm);
  EXPECT_EQ(vm2.DimVect(), 2);

  // a fresh block: components named "NULL" keep their numbers, named ones keep 0
  BlocGeneEtVecMultType g(1, 1);
  // The single vector takes "1." and "nom_Xi_ fx" as its two components, and "3." is left for the
  // real.
  g.Lecture(Suivant());
  EXPECT_EQ(g.Vect_de_coordonnee(1), Coordonnee(1., 0.));
  EXPECT_EQ(g.Nom_vect(1, 1), "NULL");
  EXPECT_EQ(g.Nom_vect(1, 2), "fx");
  EXPECT_EQ(g.Val(1), 3.);
  EXPECT_EQ(g.Nom_val(1), "NULL");
  // In the text a named component is replaced by its keyword and name, so its stored 0 does not
  // appear.
  EXPECT_EQ(Ecrit(g), "R1 force 1 vect(s)  , coord 1 : 1  nom_Xi_ fx  1 scal(s) 3 ");
  BlocGeneEtVecMultType g2(0, 0);
  Relit(Ecrit(g), g2);
  EXPECT_EQ(g2, g);
  EXPECT_EQ(kvtest::CaptureCout([&] { g.Affiche(); }),
            "\n ref = R1, cle: force , coord 1 : 1  nom_Xi_ fx , 1 scal(s) 3 ");

  BlocGeneEtVecMultType h(1, 1);
  h.Lecture(Suivant());
  EXPECT_EQ(Ecrit(h), "R2 pression 1 vect(s)  , coord 1 :  nom_Xi_ fx  nom_Xi_ fy  1 scal(s)  nom_VAL_ g ");
  // h2 starts with three vectors and two reals, more than the text holds, so the reading has to
  // shrink it as well.
  BlocGeneEtVecMultType h2(3, 2);
  Relit(Ecrit(h), h2);
  EXPECT_EQ(h2, h);
}

TEST(BlocGeneEtVecMultType, ResizingKeepsNamesInPlace)
{
  ParaGlob para(3);
  BlocGeneEtVecMultType b(1, 1);
  std::istringstream is("R pression 1 vect(s) , coord 1 : nom_Xi_ fx 2 3 1 scal(s) nom_VAL_ g");
  is >> b;
  ASSERT_EQ(b.Nom_vect(1, 1), "fx");

  // Going from one vector to three replaces the coordinates but keeps the name fx at its place.
  // The components of the added vectors are named "NULL", meaning no name.
  b.Change_vect_coorpt(std::list<Coordonnee>{Coordonnee(1., 1., 1.), Coordonnee(2., 2., 2.), Coordonnee(3., 3., 3.)});
  EXPECT_EQ(b.DimVect(), 3);
  EXPECT_EQ(b.Nom_vect(1, 1), "fx");
  for (int i = 2; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(b.Nom_vect(i, j), "NULL");
  EXPECT_EQ(b.Vect_de_coordonnee(3), Coordonnee(3., 3., 3.));
  // An empty table removes the vectors with their names and leaves the named real untouched.
  b.Change_vect_coorpt(Tableau<Coordonnee>());
  EXPECT_EQ(b.DimVect(), 0);
  EXPECT_EQ(Ecrit(b), "R pression 0 vect(s)  1 scal(s)  nom_VAL_ g ");

  // Going from one real to two keeps the name g on the first, although it now has the value 4.
  b.Change_tab_val(std::list<double>{4., 5.});
  EXPECT_EQ(b.Nom_val(1), "g");
  EXPECT_EQ(b.Nom_val(2), "NULL");
  EXPECT_EQ(b.Val(2), 5.);

  // Resizing through the names works the other way: the values 4 and 5 stay in place and the added
  // third one is 0.
  b.Change_ptnom_val(std::list<std::string>{"a", "b", "c"});
  EXPECT_EQ(b.DimVal(), 3);
  EXPECT_EQ(b.Val(1), 4.);
  EXPECT_EQ(b.Val(3), 0.);

  Tableau<Tableau<std::string> > noms(2, Tableau<std::string>(3, "NULL"));
  noms(2)(3) = "fz";
  // There were no vectors left, so the two created by this table of names get zero coordinates.
  b.Change_ptnom_vect(noms);
  EXPECT_EQ(b.DimVect(), 2);
  EXPECT_EQ(b.Vect_de_coordonnee(2), Coordonnee(0., 0., 0.));
  EXPECT_EQ(b.Nom_vect(2, 3), "fz");
}

TEST(BlocGeneEtVecMultType, SameTargetDifferentData)
{
  ParaGlob para(2);
  // Builds a block from its restart text, so that each case below differs from a by one visible
  // item.
  auto bloc = [](const std::string& texte) {
    BlocGeneEtVecMultType b(0, 0);
    std::istringstream is(texte);
    is >> b;
    return b;
  };
  const BlocGeneEtVecMultType a = bloc("R f 1 vect(s) , coord 1 : 1 2 1 scal(s) 3");
  // The answer is true when the target is the same and the data differ. A block compared with
  // itself has no difference, hence false.
  EXPECT_FALSE(a.MemeCibleMaisDataDifferents(a));
  EXPECT_TRUE(a.MemeCibleMaisDataDifferents(bloc("R f 1 vect(s) , coord 1 : 1 2 1 scal(s) 4")));
  EXPECT_TRUE(a.MemeCibleMaisDataDifferents(bloc("R f 1 vect(s) , coord 1 : 1 nom_Xi_ y 1 scal(s) 3")));
  // the names of the reals are not compared
  const BlocGeneEtVecMultType nomme = bloc("R f 1 vect(s) , coord 1 : 1 2 1 scal(s) nom_VAL_ g");
  const BlocGeneEtVecMultType nomme2 = bloc("R f 1 vect(s) , coord 1 : 1 2 1 scal(s) nom_VAL_ h");
  EXPECT_FALSE(nomme.MemeCibleMaisDataDifferents(nomme2));
  // All the numbers differ here, but the reference is S instead of R: the target is not the same,
  // so the answer is false.
  EXPECT_FALSE(a.MemeCibleMaisDataDifferents(bloc("S f 1 vect(s) , coord 1 : 5 5 1 scal(s) 9")));
}

TEST_F(Blocs, MeshNameWrapper)
{
  Ouvre("nom_mail= poutre E_tout 2.5\n"
        "E_tout 3\n");
  BlocDdlLim<BlocScal> avec;
  avec.Lecture(Suivant());
  ASSERT_NE(avec.NomMaillage(), nullptr);
  EXPECT_EQ(*avec.NomMaillage(), "poutre");
  EXPECT_EQ(avec.Val(), 2.5);
  // The leading 1 says that a mesh name follows. Without a mesh name a 0 is written alone, as for
  // sans below, which lets the reading tell the two forms apart.
  EXPECT_EQ(Ecrit(avec), "1 poutre E_tout 2.5 ");
  EXPECT_EQ(kvtest::CaptureCout([&] { avec.Affiche(); }),
            "\n nom_mail= poutre\n reference = E_tout , valeur  = 2.5");

  BlocDdlLim<BlocScal> sans;
  sans.Lecture(Suivant());
  EXPECT_EQ(sans.NomMaillage(), nullptr);
  EXPECT_EQ(Ecrit(sans), "0 E_tout 3 ");
  BlocDdlLim<BlocScal> relu;
  Relit(Ecrit(sans), relu);
  EXPECT_EQ(relu.NomMaillage(), nullptr);
  EXPECT_EQ(relu, sans);
  // relu was last read without a mesh name, so this reading has to add one.
  Relit(Ecrit(avec), relu);
  EXPECT_EQ(relu, avec);
  // copies own their mesh name
  BlocDdlLim<BlocScal> copie(avec);
  // Assigning a block without a mesh name must remove the one avec had, and copie, made before,
  // must keep its own.
  avec = sans;
  ASSERT_NE(copie.NomMaillage(), nullptr);
  EXPECT_EQ(*copie.NomMaillage(), "poutre");
  EXPECT_EQ(avec.NomMaillage(), nullptr);
  const std::string nom = "m2";
  // The wrapper can also be built directly from a name and a ready block, without reading a
  // record.
  const BlocDdlLim<BlocGen> gen(&nom, BlocGen(1, 0));
  EXPECT_EQ(*gen.NomMaillage(), "m2");
}

}  // namespace
