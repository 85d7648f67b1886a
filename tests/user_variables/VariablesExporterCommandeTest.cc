// Interactive definition of the user constants and variables: the blocks written into the
// new command file, read back by the reader of the head of a command file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"
#include "user_variables/VariablesExporter.h"

namespace {

using VE = VariablesExporter;

struct Session
{
  std::string fichier;  // the new command file
  std::string sortie;   // the console output
};

// The dialogue with the given console input, in a fresh folder; ve keeps what it defined.
Session Dialogue(const std::string& reponses, VE& ve)
{
  RepertoireTemporaire rep;
  const char* args[] = {"KVpp", "-n", "neuf"};
  std::unique_ptr<UtilLecture> lec;
  kvtest::CaptureCout([&] {
    lec = std::make_unique<UtilLecture>(3, args);
    lec->OuvrirFichier();
  });
  Session s;
  {
    kvtest::CinScript cin(reponses);
    s.sortie = kvtest::CaptureCout([&] { ve.Info_commande_VariablesExporters(lec.get()); });
  }
  lec->fermeture_pointInfo();
  s.fichier = RepertoireTemporaire::Lire("neuf.info");
  return s;
}

// The blocks of the file read back by the command-file reader.
void Relit(const std::string& fichier, VE& lu)
{
  std::size_t debut = fichier.find("\n Constantes_utilisateurs_");
  if (debut == std::string::npos)
    debut = fichier.find("\n Variables_utilisateurs_");
  ASSERT_NE(debut, std::string::npos) << fichier;
  FichierCourbes f(fichier.substr(debut) + "\ndimension 3\n");
  kvtest::CaptureCout([&] { lu.LectureVariablesExporter(f.lecteur.get()); });
  EXPECT_EQ(f.lecteur->ligne_filtree.find("dimension"), 0u);
}

}  // namespace

TEST(VariablesExporterCommande, TeteSansBloc)
{
  for (const char* reponses : {"0\n0\n", "f\n\n", ""})
  {
    VE ve;
    const Session s = Dialogue(reponses, ve);
    EXPECT_NE(s.fichier.find("\n#                       fichier de commande                           #"),
              std::string::npos);
    EXPECT_NE(s.fichier.find(" version  "), std::string::npos);
    EXPECT_EQ(s.fichier.find("Constantes_utilisateurs_"), std::string::npos) << reponses;
    EXPECT_EQ(s.fichier.find("Variables_utilisateurs_"), std::string::npos) << reponses;
  }
}

TEST(VariablesExporterCommande, Constantes)
{
  {
    // a wrong answer, then an empty block
    VE ve;
    const Session s = Dialogue("2\n1\n\n0\n", ve);
    EXPECT_NE(s.sortie.find("\n Erreur on attendait 0 ou 1 ou f !!, redonnez une bonne valeur"), std::string::npos);
    EXPECT_NE(s.fichier.find("\n Constantes_utilisateurs_ \n fin_Constantes_utilisateurs_  \n"), std::string::npos)
        << s.fichier;
    VE lu;
    Relit(s.fichier, lu);
    EXPECT_TRUE(lu.Constantes().empty());
  }
  {
    // the prefix is put before every name typed, also one that has it
    VE ve;
    const Session s = Dialogue("1\nC__a\n2.5\nb\n-1e3\n0\n0\n", ve);
    EXPECT_NE(s.fichier.find("\n  double_ C__C__a  2.5\n  double_ C__b  -1000\n fin_Constantes_utilisateurs_"),
              std::string::npos)
        << s.fichier;
    VE lu;
    Relit(s.fichier, lu);
    EXPECT_EQ(lu.Noms_constantes(), (std::list<std::string>{"C__C__a", "C__b"}));
  }
}

TEST(VariablesExporterCommande, VariablesRelues)
{
  VE ve;
  // noe with every default named u; u again (refused) then v; an invalid choice; nop in a
  // mesh; cgl named x; then FIN
  const Session s = Dialogue("0\n1\n"
                             "noe\n\n\n\nu\n\n"
                             "noe\n\n\n\nu\nv\n\n"
                             "NOE\n"
                             "nop\nm1\n\nN_b\nw\n2\n"
                             "ele\n\n\nE_2\nsig\n\n3\n0\n"
                             "elF\n\n\n2\n\nf1\n\n\n\n"
                             "cgl\n\nx\n\n"
                             "cgl\n\nVR_y\n3\n"
                             "FIN\n",
                             ve);
  EXPECT_NE(s.sortie.find("\n ce nom de variable existe deja ! donner un autre "), std::string::npos);
  EXPECT_NE(s.sortie.find("\n choix non valide, recommencez !"), std::string::npos);
  EXPECT_NE(s.fichier.find("\n   Ddl_noeud_ V__u ref_ N_1 ddl_ "), std::string::npos) << s.fichier;
  EXPECT_NE(s.fichier.find("\n fin_Variables_utilisateurs_  \n"), std::string::npos);
  EXPECT_EQ(ve.List_noeud_ddl().size(), 2u);
  EXPECT_EQ(ve.List_composante_globale().size(), 2u);

  VE lu;
  Relit(s.fichier, lu);
  ASSERT_EQ(lu.List_noeud_ddl().size(), 2u);
  EXPECT_EQ(lu.List_noeud_ddl().front().Nom_var_const(), "V__u");
  EXPECT_EQ(lu.List_noeud_ddl().front().Ref_const(), "N_1");
  EXPECT_TRUE(lu.List_noeud_ddl().front().Nom_mail_const().empty());
  EXPECT_EQ(lu.List_noeud_ddl().front().Temps(), TEMPS_0);
  EXPECT_EQ(lu.List_noeud_ddl().back().Nom_var_const(), "V__v");
  ASSERT_EQ(lu.List_noeud_type_quelconque().size(), 1u);
  EXPECT_EQ(lu.List_noeud_type_quelconque().front().Nom_mail_const(), "m1");
  EXPECT_EQ(lu.List_noeud_type_quelconque().front().Num_ordre_const(), 2);
  ASSERT_EQ(lu.List_element_ddl().size(), 1u);
  EXPECT_EQ(lu.List_element_ddl().front().NBpti_const(), 3);
  EXPECT_EQ(lu.List_element_ddl().front().Absolue_const(), 0);
  ASSERT_EQ(lu.List_face_quelconque().size(), 1u);
  EXPECT_EQ(lu.List_face_quelconque().front().Num_FA_const(), 2);
  ASSERT_EQ(lu.List_composante_globale().size(), 2u);
  EXPECT_EQ(lu.List_composante_globale().front().Nom_var_const(), "VR_x");
  EXPECT_EQ(lu.List_composante_globale().back().Nom_var_const(), "VR_y");
  EXPECT_EQ(lu.List_composante_globale().back().Indice_const(), 3);
}

TEST(VariablesExporterCommande, FinDeLEntreePendantUneVariable)
{
  // no name comes: the record is dropped and the block closed
  VE ve;
  const Session s = Dialogue("0\n1\nnoe\n\n\n\n", ve);
  EXPECT_NE(s.sortie.find("\n vous devez donner un nom !! "), std::string::npos);
  EXPECT_NE(s.fichier.find("\n Variables_utilisateurs_ \n fin_Variables_utilisateurs_  \n"), std::string::npos)
      << s.fichier;
  EXPECT_TRUE(ve.List_noeud_ddl().empty());
}

TEST(VariablesExporterCommande, NomDeDdlInconnuArrete)
{
  RepertoireTemporaire rep;
  const char* args[] = {"KVpp", "-n", "neuf"};
  std::unique_ptr<UtilLecture> lec;
  kvtest::CaptureCout([&] {
    lec = std::make_unique<UtilLecture>(3, args);
    lec->OuvrirFichier();
  });
  VE ve;
  kvtest::CinScript cin("0\n1\nnoe\n\nPAS_UN_DDL\n");
  KV_EXPECT_STOP(ve.Info_commande_VariablesExporters(lec.get()),
                 "\n *** erreur en definition des Variables utilisateurs ! stop ");
}
