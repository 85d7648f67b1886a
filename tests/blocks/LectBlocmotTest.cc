// Keyword blocks: a reference then acceptable keywords over records, read from a command file.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/LectBlocmot.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// Tableau counts from 1 and std::vector from 0, so v[0] lands in t(1) and the last word in
// t(t.Taille()). An empty vector gives an empty table.
Tableau<std::string> Table(const std::vector<std::string>& v)
{
  Tableau<std::string> t(static_cast<int>(v.size()));
  for (int i = 1; i <= t.Taille(); ++i) t(i) = v[i - 1];
  return t;
}

// A command file whose first record starts with "POINTS_INTEGRATION", consumed as the
// results reader does; references E_tout (mesh "piece") and E_bord (mesh "autre").
class BlocMots : public ::testing::Test
{
 protected:
  // The mesh numbers 1 and 2 passed to the references must match those given in noms, because a
  // mesh name in the command file is resolved through that map. Each reference name belongs to one
  // mesh only, which the tests on wrong meshes rely on.
  void SetUp() override
  {
    Tableau<int> num(2);
    num(1) = 1;
    num(2) = 2;
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE(num, 1, 2, "E_tout"));
    refs.Ajout_reference(new ReferenceNE(num, 2, 2, "E_bord"));
  }
  // May be called several times in one test: each call rewrites calc.info and replaces the reader,
  // so no position is kept from the previous text. The final ASSERT_EQ leaves this function only;
  // the calling test goes on.
  void Ouvre(const std::string& contenu)
  {
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    // Keeps what the opening prints out of the test output. It ends with this function, so a
    // capture made afterwards by a test holds only the messages of Lit().
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    std::string mot;
    *lec->flot_donnee >> mot;
    ASSERT_EQ(mot, "POINTS_INTEGRATION");
  }
  // Needs Ouvre() first: the reader must stand just after POINTS_INTEGRATION on the first record,
  // since the block reader starts at the reference.
  BlocDdlLim<BlocGen> Lit()
  {
    LectBlocmot l;
    return l.Lecture(*lec, refs, "lecture des points d'integration", acceptables, fin);
  }
  // Nom(1) is the reference and the accepted keywords follow in reading order, so one comparison
  // checks both.
  static std::vector<std::string> Noms(const BlocGen& b)
  {
    std::vector<std::string> v;
    for (int i = 1; i <= b.DimNom(); ++i) v.push_back(b.Nom(i));
    return v;
  }
  std::string Courant() const { return lec->ligne_filtree; }

  // Declared before lec, so it is built before the reader and destroyed after it.
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
  std::map<std::string, int> noms{{"piece", 1}, {"autre", 2}};
  LesReferences refs;
  // Holds Cauchy_global but not Cauchy, which lets a test check that part of an acceptable word is
  // refused.
  Tableau<std::string> acceptables =
      Table({"Green-Lagrange", "Almansi", "Cauchy_global", "Def_mixte_local", "Sigma_mixte_local",
             "Sigma_principale", "Def_principale", "Resultat_loi", "logarithmique"});
  // POINTS_INTEGRATION ends a block as well as opening one, which is why Ouvre() consumes it
  // before the reading starts.
  Tableau<std::string> fin = Table({"COPIE", "POINTS_INTEGRATION", "REACTIONS", "DEGRE_DE_LIBERTE", "DEFORMEE"});
};

// The keywords add up over two records until COPIE, which stays on the current record for the
// caller to read.
TEST_F(BlocMots, MotsSurPlusieursEnregistrementsJusquAuMotDeFin)
{
  Ouvre("POINTS_INTEGRATION E_tout\n"
        "Green-Lagrange Almansi\n"
        "Sigma_principale\n"
        "COPIE 1\n");
  BlocDdlLim<BlocGen> b = Lit();
  EXPECT_EQ(Noms(b), (std::vector<std::string>{"E_tout", "Green-Lagrange", "Almansi", "Sigma_principale"}));
  EXPECT_EQ(b.DimVal(), 0);
  EXPECT_EQ(b.NomMaillage(), nullptr);
  EXPECT_NE(Courant().find("COPIE"), std::string::npos);
}

// A word after the reference on its record (a second reference, a mesh written after it, a
// quantity) is refused with the place, not passed over.
TEST_F(BlocMots, MotApresLaReferenceRefuse)
{
  // Cauchy_global is an acceptable keyword, yet it is refused here too: keywords start on the
  // record after the reference.
  for (const char* reste : {"E_XX", "nom_mail= autre", "Cauchy_global"})
  {
    SCOPED_TRACE(reste);
    Ouvre(std::string("POINTS_INTEGRATION E_tout ") + reste + "\nGreen-Lagrange\nCOPIE 1\n");
    // Only the first word is named in the message: "nom_mail= autre" gives "nom_mail=". Without a
    // space, find returns npos and substr keeps the whole word.
    const std::string mot = std::string(reste).substr(0, std::string(reste).find(' '));
    KV_EXPECT_EXCEPTION(Lit(), UtilLecture::ErrNouvelleDonnee,
                        "erreur en lecture de la reference E_tout : le mot \"" + mot + "\" n'est pas lu");
    // The first check has already read from the file, so it is opened again before the second part
    // of the message is checked.
    Ouvre(std::string("POINTS_INTEGRATION E_tout ") + reste + "\nGreen-Lagrange\nCOPIE 1\n");
    KV_EXPECT_EXCEPTION(Lit(), UtilLecture::ErrNouvelleDonnee, "nom_mail= avant elle), fichier calc.info ligne 1");
  }
}

// The mesh name comes before the reference and is kept apart from the names. Here controle, absent
// from fin, ends the block as a section keyword.
TEST_F(BlocMots, NomDeMaillageEtFinSurMotCleDeSection)
{
  Ouvre("POINTS_INTEGRATION nom_mail= autre E_bord\n"
        "Resultat_loi logarithmique\n"
        "controle\n");
  BlocDdlLim<BlocGen> b = Lit();
  EXPECT_EQ(Noms(b), (std::vector<std::string>{"E_bord", "Resultat_loi", "logarithmique"}));
  ASSERT_NE(b.NomMaillage(), nullptr);
  EXPECT_EQ(*b.NomMaillage(), "autre");
  EXPECT_NE(Courant().find("controle"), std::string::npos);
}

TEST_F(BlocMots, SansReferenceBlocVideEtRienDAutreLu)
{
  // Almansi is an acceptable word, but without a reference the reader must not move on to its
  // record.
  Ouvre("POINTS_INTEGRATION\n"
        "Almansi\n");
  BlocDdlLim<BlocGen> b = Lit();
  EXPECT_EQ(b.DimNom(), 0);
  EXPECT_EQ(b.DimVal(), 0);
  EXPECT_EQ(b.NomMaillage(), nullptr);
  EXPECT_NE(Courant().find("POINTS_INTEGRATION"), std::string::npos);

  // A mesh name alone still gives a block without names, but the mesh name read is kept in it.
  Ouvre("POINTS_INTEGRATION nom_mail= piece\n"
        "Almansi\n");
  BlocDdlLim<BlocGen> m = Lit();
  EXPECT_EQ(m.DimNom(), 0);
  ASSERT_NE(m.NomMaillage(), nullptr);
  EXPECT_EQ(*m.NomMaillage(), "piece");
}

TEST_F(BlocMots, ErreursDeLecture)
{
  struct Cas
  {
    const char* fichier;
    const char* texte;
  };
  const Cas cas[] = {
      // unknown reference (known in another mesh only)
      {"POINTS_INTEGRATION E_bord\nAlmansi\ncontrole\n",
       "\n erreur, la ref  E_bord ne correspond a aucun element de la liste de reference lue, fichier calc.info "
       "ligne 1 \n"},
      {"POINTS_INTEGRATION nom_mail= piece E_bord\nAlmansi\ncontrole\n",
       "\n erreur, la ref  E_bord du maillage piece ne correspond a aucun element de la liste"},
      // the record after the reference is not tested for a section keyword
      {"POINTS_INTEGRATION E_tout\ncontrole\n",
       "\n erreur, le mot lue controle ne correspond a aucun element acceptable \n"},
      // a wrong word after accepted ones, on a later record
      {"POINTS_INTEGRATION E_tout\nAlmansi\nGreen-Lagrange Cauchy\ncontrole\n",
       "\n erreur, le mot lue Cauchy ne correspond a aucun element acceptable \n"},
  };
  for (const Cas& c : cas)
  {
    Ouvre(c.fichier);
    kvtest::CoutCapture capture;
    // Stays 0 if nothing is thrown, so a missing exception fails the comparison with -1.
    int code = 0;
    try
    {
      Lit();
    }
    catch (const UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
    EXPECT_EQ(code, -1) << c.fichier;
    EXPECT_NE(capture.str().find(c.texte), std::string::npos) << capture.str();
  }
}

TEST_F(BlocMots, ListeDesMotsAcceptablesSelonLeNiveau)
{
  Ouvre("POINTS_INTEGRATION E_tout\nVon_Mises\n");
  kvtest::CoutCapture capture;
  EXPECT_THROW(Lit(), UtilLecture::ErrNouvelleDonnee);
  const std::string texte = capture.str();
  // The fixture does not set the print level, so the test takes the current one and expects the
  // list only above 0.
  const bool liste = ParaGlob::NiveauImpression() > 0;
  EXPECT_EQ(texte.find("\n liste des mots acceptables: ") != std::string::npos, liste) << texte;
  if (liste)
  {
    EXPECT_NE(texte.find("Green-Lagrange"), std::string::npos);
  }
}

// E_tout exists in mesh piece, but the unknown mesh name is enough to refuse the record.
TEST_F(BlocMots, MaillageInconnuArreteLaLectureAvecSonLieu)
{
  Ouvre("POINTS_INTEGRATION nom_mail= absent E_tout\nAlmansi\n");
  kvtest::CoutCapture capture;
  EXPECT_THROW(Lit(), UtilLecture::ErrNouvelleDonnee);
  EXPECT_NE(capture.str().find("\n erreur, le maillage absent de la ref E_tout n'existe pas, fichier calc.info ligne 1"),
            std::string::npos)
      << capture.str();
}

}  // namespace
