// Restart record of the mesh collection: whole and incremental records written, read
// into a fresh collection and written again; integrals and statistics read, appended
// and published; the refusals of damaged records.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesDeux.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

std::string Ecrit(LesMaillages& m, int cas)
{
  std::ostringstream s;
  m.Ecriture_base_info(s, cas);
  return s.str();
}

void Lit(LesMaillages& m, const std::string& texte, int cas)
{
  std::istringstream s(texte);
  kvtest::CaptureCout([&] { m.Lecture_base_info(s, cas); });
}

// A vector-valued quantity of identifier nom_id (created when unknown) whose value, named
// nom, holds (v, 2v).
TypeQuelconque Quantite(EnumTypeQuelconque genre, const std::string& nom_id, const std::string& nom, double v)
{
  const TypeQuelconque_enum_etendu id =
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(genre, nom_id, VECTEUR);
  Grandeur_Vecteur_Nommer g(nom, 2, nullptr);
  g.ConteneurVecteur()(1) = v;
  g.ConteneurVecteur()(2) = 2. * v;
  return TypeQuelconque(id, X1, g);
}

// One pair of a block as the record writes it: value at t, current value.
std::string Paire(const TypeQuelconque& a_t, const TypeQuelconque& courant)
{
  std::ostringstream s;
  s << "\n" << a_t << " " << courant;
  return s.str();
}

// The four blocks with the given entries (each already written by Paire, "" for none).
std::string Blocs(const std::string& b1, int n1, const std::string& b2, int n2, const std::string& b3, int n3,
                  const std::string& b4, int n4)
{
  std::ostringstream s;
  s << "\n\n int_vol_mail " << n1 << " " << b1 << "\n int_vol_temps_mail " << n2 << " " << b2
    << "\n\n statistique_mail " << n3 << " " << b3 << "\n statistique_temps_mail " << n4 << " " << b4;
  return s.str();
}

double Publiee(const std::string& nom, int k)
{
  const TypeQuelconque* q = ParaGlob::param->GrandeurGlobal(nom);
  return q == nullptr ? -1.e30 : q->GrandeurNumOrdre(k);
}

class LesMaillagesReprise : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    EcritDeux();
    c.Lit(info_deux);
    // Something of the variable state that differs from the command file.
    Noeud& n = c.mails->Noeud_LesMaille(2, 3);
    Coordonnee x = n.Coord1();
    x(2) += 0.25;
    n.Change_coord1(x);
  }
  // The meshes part of the incremental record (everything before the blocks).
  std::string Maillages2()
  {
    const std::string s = Ecrit(*c.mails, 2);
    return s.substr(0, s.find("\n\n int_vol_mail "));
  }
  Calcul c;
};

TEST_F(LesMaillagesReprise, EnregistrementsRelusDansUneCollectionNeuveReecritsALIdentique)
{
  const std::string cas1 = Ecrit(*c.mails, 1);
  const std::string cas2 = Ecrit(*c.mails, 2);
  EXPECT_EQ(cas1.rfind("\n ****les_maillages:_nombre= 2", 0), 0u);
  // The whole record carries no integral; without any declared, the incremental one ends
  // with the four empty blocks.
  EXPECT_EQ(cas1.find("int_vol_mail"), std::string::npos);
  const std::string vides = Blocs("", 0, "", 0, "", 0, "", 0);
  ASSERT_GE(cas2.size(), vides.size());
  EXPECT_EQ(cas2.substr(cas2.size() - vides.size()), vides);

  // An integral and a statistic cumulated in time, held by the record but not declared in
  // the collection: appended on reading and written back.
  const TypeQuelconque i_t = Quantite(INTEG_SUR_VOLUME, "int_vol_E_tout_essai", "int_vol_E_tout_essai_t_", 1.5);
  const TypeQuelconque i = Quantite(INTEG_SUR_VOLUME, "int_vol_E_tout_essai", "int_vol_E_tout_essai", 2.5);
  const TypeQuelconque s_t = Quantite(STATISTIQUE_ET_TEMPS, "stat_N_x0", "stat_N_x0__t_", 1.);
  const TypeQuelconque s = Quantite(STATISTIQUE_ET_TEMPS, "stat_N_x0", "stat_N_x0", 3.);
  const std::string avec = Maillages2() + Blocs(Paire(i_t, i), 1, "", 0, "", 0, Paire(s_t, s), 1);
  // After reading, the value at t of a cumulated entry is its current value.
  const TypeQuelconque s_t_relu = Quantite(STATISTIQUE_ET_TEMPS, "stat_N_x0", "stat_N_x0__t_", 3.);
  const std::string attendu = Maillages2() + Blocs(Paire(i_t, i), 1, "", 0, "", 0, Paire(s_t_relu, s), 1);

  LesReferences refs;
  LesMaillages frais(c.lec.get(), &c.para, &refs);
  Lit(frais, cas1, 1);
  ASSERT_EQ(frais.NbMaillage(), 2);
  EXPECT_EQ(frais.NomMaillage(2), "barre");
  EXPECT_EQ(frais.NumMaillage("cube"), 1);
  EXPECT_EQ(frais.Types_de_problemes(), std::list<EnumElemTypeProblem>{MECA_SOLIDE_DEFORMABLE});
  EXPECT_EQ(Ecrit(frais, 1), cas1);

  Lit(frais, cas2, 2);
  EXPECT_EQ(Ecrit(frais, 2), cas2);
  EXPECT_DOUBLE_EQ(frais.Noeud_LesMaille(2, 3).Coord1()(2), 0.25);

  Lit(frais, avec, 2);
  EXPECT_EQ(Ecrit(frais, 2), attendu);
  EXPECT_EQ(Ecrit(frais, 1), cas1);
  // Every value read is published under the name it carries.
  EXPECT_DOUBLE_EQ(Publiee("int_vol_E_tout_essai", 2), 5.);
  EXPECT_DOUBLE_EQ(Publiee("int_vol_E_tout_essai_t_", 1), 1.5);
  EXPECT_DOUBLE_EQ(Publiee("stat_N_x0", 1), 3.);
  EXPECT_DOUBLE_EQ(Publiee("stat_N_x0__t_", 1), 3.);

  // Read again: the entries are found by identifier and updated in place (nothing
  // appended), and the published quantities follow.
  const TypeQuelconque i2 = Quantite(INTEG_SUR_VOLUME, "int_vol_E_tout_essai", "int_vol_E_tout_essai", 7.);
  Lit(frais, Maillages2() + Blocs(Paire(i_t, i2), 1, "", 0, "", 0, Paire(s_t, s), 1), 2);
  EXPECT_EQ(Ecrit(frais, 2), Maillages2() + Blocs(Paire(i_t, i2), 1, "", 0, "", 0, Paire(s_t_relu, s), 1));
  EXPECT_DOUBLE_EQ(Publiee("int_vol_E_tout_essai", 1), 7.);
  // The commit leaves an entry without reference alone.
  frais.Travail_tdt();
  frais.TdtversT();
  EXPECT_DOUBLE_EQ(Publiee("int_vol_E_tout_essai_t_", 1), 1.5);
}

TEST_F(LesMaillagesReprise, UnNomInconnuEstCreeDepuisLEnregistrementPuisPublie)
{
  // the names stay known for the rest of the process: a new one at each run of the test
  static int fois = 0;
  const std::string nom = "int_vol_nouveau" + std::to_string(++fois);
  ASSERT_FALSE(TypeQuelconque_enum_etendu::VerifExistence(nom));
  const std::string paire = "\n " + nom + " INTEG_SUR_VOLUME VECTEUR X1 PARTICULIER_VECTEUR_NOMMER  " + nom +
                            "_t_ Vecteur  taille= 1 4  " + nom + " INTEG_SUR_VOLUME VECTEUR X1 "
                            "PARTICULIER_VECTEUR_NOMMER  " + nom + " Vecteur  taille= 1 6 ";
  Lit(*c.mails, Maillages2() + Blocs(paire, 1, "", 0, "", 0, "", 0), 2);
  EXPECT_TRUE(TypeQuelconque_enum_etendu::VerifExistence(nom));
  EXPECT_DOUBLE_EQ(Publiee(nom, 1), 6.);
  EXPECT_DOUBLE_EQ(Publiee(nom + "_t_", 1), 4.);
  EXPECT_NE(Ecrit(*c.mails, 2).find("\n\n int_vol_mail 1 \n " + nom), std::string::npos);
}

TEST_F(LesMaillagesReprise, LaMarqueDeTeteSauteTroisLignesEtLeMotDEntete)
{
  const std::string cas2 = Ecrit(*c.mails, 2);
  const std::string tete = "\n ****les_maillages:_nombre= ";
  const std::string marque = "buf0_lesMaillages du texte\n une ligne\n une autre\n n_importe_quel_mot " +
                             cas2.substr(tete.size());
  LesReferences refs;
  LesMaillages frais(c.lec.get(), &c.para, &refs);
  Lit(frais, Ecrit(*c.mails, 1), 1);
  Lit(frais, marque, 2);
  EXPECT_EQ(Ecrit(frais, 2), cas2);
}

TEST(LesMaillagesRepriseTable, UnEnregistrementCompletDeSixMaillagesAgranditLaTable)
{
  Calcul c;
  std::string info;
  for (int i = 1; i <= 6; ++i)
  {
    const std::string nom = "m" + std::to_string(i);
    RepertoireTemporaire::Ecrire(nom + ".kor", Barre(nom, 1, 2. * i));
    info += "< " + nom + ".kor\n";
  }
  c.Lit(info + "TYPE_DE_CALCUL\n");
  const std::string cas1 = Ecrit(*c.mails, 1);
  LesReferences refs;
  LesMaillages frais(c.lec.get(), &c.para, &refs);
  Lit(frais, cas1, 1);
  ASSERT_EQ(frais.NbMaillage(), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(frais.NumMaillage("m" + std::to_string(i)), i);
  EXPECT_EQ(Ecrit(frais, 1), cas1);
}

TEST_F(LesMaillagesReprise, EnregistrementsAbimesRefuses)
{
  const std::string m2 = Maillages2();
  const std::string vides = Blocs("", 0, "", 0, "", 0, "", 0);
  const std::string tete = "\n ****les_maillages:_nombre= ";
  const std::string scalaire = "\n int_vol_scal INTEG_SUR_VOLUME SCALAIRE_DOUBLE X1 PARTICULIER_SCALAIRE_DOUBLE  d= 1 "
                               " int_vol_scal INTEG_SUR_VOLUME SCALAIRE_DOUBLE X1 PARTICULIER_SCALAIRE_DOUBLE  d= 1 ";
  const std::string mauvais_nom =
      "\n int/../x INTEG_SUR_VOLUME VECTEUR X1 PARTICULIER_VECTEUR_NOMMER  a Vecteur  taille= 1 4 ";
  const std::string tronquee = "\n int_vol_tronque INTEG_SUR_VOLUME VECTEUR X1 PARTICULIER_VECTEUR_NOMMER  a Vecteur "
                               " taille= 1 4 ";
  struct Cas
  {
    std::string texte;
    int cas;
    const char* message;
  };
  const Cas table[] = {
      {m2 + vides, 3, "\nErreur : valeur incorrecte du type de sauvegarde !\nLesMaillages::Lecture_base_info(....) cas= 3"},
      {tete + "3" + m2.substr(tete.size() + 1) + vides, 2, "la sauvegarde contient 3 maillage(s) alors que le calcul en a 2"},
      {tete + "1" + m2.substr(tete.size() + 1) + vides, 2, "la sauvegarde contient 1 maillage(s)"},
      {tete + "-4", 1, "\n Erreur : nombre de maillages illisible ou negatif"},
      {tete + "x", 2, "\n Erreur : nombre de maillages illisible ou negatif"},
      {Ecrit(*c.mails, 1), 1, "relecture complete des maillages alors que 2 maillage(s) existe(nt) deja"},
      {m2 + "\n\n int_vol_maile 0 ", 2,
       "\nErreur : en lecture de l'entete de l'integration de volume eventuelle on attendait le mot cle int_vol_mail "
       "et on a lu int_vol_maile  !\nLesMaillages::Lecture_base_info(....)"},
      {m2 + "\n\n int_vol_mail 0 \n int_vol_temps_mail 0 \n\n statistique_temps_mail 0 ", 2,
       "\nErreur : en lecture de l'entete de statistique eventuelle on attendait le mot cle statistique_mail et on a "
       "lu statistique_temps_mail  !\n"},
      {m2 + "\n\n int_vol_mail 0 \n int_vol_temps_mail 0 \n\n statistique_mail 0 \n fin 0 ", 2,
       "\nErreur : en lecture de l'entete de la statistique avec cumul en temps eventuelle on attendait le mot cle "
       "statistique_temps_mail et on a lu fin  !\n"},
      {m2 + "\n\n int_vol_mail 0 \n int_vol_temps_mail -1 ", 2, "\n Erreur : nombre d'entrees illisible ou negatif"},
      {m2 + Blocs(scalaire, 1, "", 0, "", 0, "", 0), 2, "grandeur sans nom de reference (PARTICULIER_SCALAIRE_DOUBLE)"},
      {m2 + Blocs(mauvais_nom, 1, "", 0, "", 0, "", 0), 2, "nom de grandeur inacceptable dans le fichier de redemarrage : int/../x"},
      {m2 + "\n\n int_vol_mail 1 " + tronquee, 2, "\n Erreur : fin de fichier dans la lecture d'une integrale"},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(k.message);
    std::istringstream s(k.texte);
    KV_EXPECT_STOP(c.mails->Lecture_base_info(s, k.cas), k.message);
  }
  // A refused name is not added to the identifiers.
  EXPECT_FALSE(TypeQuelconque_enum_etendu::VerifExistence("int/../x"));
}

}  // namespace
