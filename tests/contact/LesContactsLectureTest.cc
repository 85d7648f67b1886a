// Contact blocks of the command file: the zones, smoothing flags, auto-contact count and
// solid-deformable pairs stored by the reader; its errors; the builder's template read back.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// Two meshes: node references N_bas (both meshes) and N_haut (mesh 1), face references F_haut
// (both meshes) and F_bas (mesh 2).
class ZonesContact : public ::testing::Test
{
 protected:
  ZonesContact()
  {
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE("N_bas", 1, 1));
    refs.Ajout_reference(new ReferenceNE("N_bas", 2, 1));
    refs.Ajout_reference(new ReferenceNE("N_haut", 1, 1));
    refs.Ajout_reference(new ReferenceAF("F_haut", 1, 3));
    refs.Ajout_reference(new ReferenceAF("F_haut", 2, 3));
    refs.Ajout_reference(new ReferenceAF("F_bas", 2, 3));
  }

  // Reads texte (followed by a results section) into c; the record the reader stops on is
  // returned in suivant; false on a reading error, whose console output goes to console.
  bool Lire(const std::string& texte, LesContacts& c, std::string* suivant = nullptr)
  {
    FichierCourbes f(texte + "\nresultats\nfin_du_fichier\n");
    bool ok = true;
    console = kvtest::CaptureCout([&] {
      try
      {
        c.Lecture_zone_contact(*f.lecteur, refs);
      }
      catch (UtilLecture::ErrNouvelleDonnee&)
      {
        ok = false;
      }
      catch (ErrSortie&)  // an unknown mesh name stops the run
      {
        ok = false;
      }
    });
    if (suivant != nullptr)
      *suivant = f.lecteur->ligne_filtree;
    return ok;
  }

  // Zones as "mesh|ref|mesh|ref|code|smoothing" lines.
  static std::string Zones(const LesContacts& c)
  {
    std::ostringstream s;
    int i = 1;
    for (const Quatre_string_un_entier& z : c.Zones_lues())
      s << z.nom1 << '|' << z.nom2 << '|' << z.nom3 << '|' << z.nom4 << '|' << z.n << '|'
        << c.Lissage_zone()(i++) << '\n';
    return s.str();
  }

  ParaGlob para{3};
  RepertoireTemporaire rep;
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
  std::string console;
};

struct Cas
{
  const char* nom;
  std::string texte;
  std::string zones;  // expected, in the form of Zones()
  int auto_contact;
  std::vector<std::pair<std::string, std::string>> couples;
};

TEST_F(ZonesContact, TableDesBlocsLus)
{
  const std::vector<Cas> cas = {
      {"sans bloc de contact", "", "", 0, {}},
      {"zones avec et sans maillage",
       "zone_contact\n N_bas F_haut\n nom_mail= M1 N_haut nom_mail= M2 F_bas\n",
       "|N_bas||F_haut|0|0\nM1|N_haut|M2|F_bas|0|0\n", 0, {}},
      {"zone sur deux enregistrements, deux zones sur un seul",
       "zone_contact\n nom_mail= M2 N_bas\n F_haut N_haut nom_mail= M2 F_haut\n",
       "M2|N_bas||F_haut|0|0\n|N_haut|M2|F_haut|0|0\n", 0, {}},
      {"collage", "glue_contact\n N_bas F_haut\n", "|N_bas||F_haut|1|0\n", 0, {}},
      {"collage sans gap initial", "glue_contact_init_gap_zero\n N_bas F_haut\n", "|N_bas||F_haut|2|0\n", 0, {}},
      {"lissage sur l'entete", "zone_contact avec_lissage_de_la_normale\n N_bas F_haut\n N_haut F_haut\n",
       "|N_bas||F_haut|0|1\n|N_haut||F_haut|0|1\n", 0, {}},
      {"deux blocs, numeros qui se suivent, lissage du seul second",
       "zone_contact\n N_bas F_haut\nglue_contact avec_lissage_de_la_normale\n N_haut F_haut\n",
       "|N_bas||F_haut|0|0\n|N_haut||F_haut|1|1\n", 0, {}},
      {"auto-contact puis zones", "auto_contact\n 2\nzone_contact\n N_bas F_haut\n", "|N_bas||F_haut|0|0\n", 2, {}},
      {"lissage demande sur l'auto-contact qui ouvre la passe",
       "auto_contact avec_lissage_de_la_normale\n 1\nzone_contact\n N_bas F_haut\n", "|N_bas||F_haut|0|1\n", 1, {}},
      {"lissage demande sur l'entete de zones apres l'auto-contact",
       "auto_contact\n 1\nzone_contact avec_lissage_de_la_normale\n N_bas F_haut\n", "|N_bas||F_haut|0|1\n", 1, {}},
      // the builder writes no number for 0: the zone header that follows is not lost
      {"auto-contact sans nombre", "auto_contact\nzone_contact\n N_bas F_haut\n", "|N_bas||F_haut|0|0\n", 0, {}},
      {"couples solide-deformable",
       "contact_solide_deformable\n debut_liste_des_couples_de_noms_solide_deformable\n solide= M2 deformable= M1\n"
       " solide= M1 deformable= M2\n fin_liste_des_couples_de_noms_solide_deformable\n",
       "", 0, {{"M2", "M1"}, {"M1", "M2"}}},
      {"tout dans l'ordre",
       "auto_contact\n 1\nglue_contact\n N_bas F_haut\ncontact_solide_deformable\n solide= M2 deformable= M1\n"
       " fin_liste_des_couples_de_noms_solide_deformable\nzone_contact\n N_haut nom_mail= M2 F_bas\n",
       "|N_bas||F_haut|1|0\n|N_haut|M2|F_bas|0|0\n", 1, {{"M2", "M1"}}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LesContacts contacts;
    std::string suivant;
    ASSERT_TRUE(Lire(c.texte, contacts, &suivant)) << console;
    // the reading stops on the next section
    EXPECT_NE(suivant.find("resultats"), std::string::npos) << suivant;
    if (c.zones.empty())
    {
      EXPECT_TRUE(contacts.Zones_lues().empty());
      ASSERT_EQ(contacts.Lissage_zone().Taille(), 1);
      EXPECT_EQ(contacts.Lissage_zone()(1), 0);
    }
    else
    {
      EXPECT_EQ(Zones(contacts), c.zones);
      EXPECT_EQ(contacts.Lissage_zone().Taille(), static_cast<int>(contacts.Zones_lues().size()));
    }
    EXPECT_EQ(contacts.Nb_maillages_auto_contact(), c.auto_contact);
    std::vector<std::pair<std::string, std::string>> couples;
    for (const Deux_String& d : contacts.Couples_solide_deformable())
      couples.emplace_back(d.nom1, d.nom2);
    EXPECT_EQ(couples, c.couples);
  }
}

TEST_F(ZonesContact, UneListeDeZonesFinitAuPremierMotCle)
{
  // another contact keyword ends the list, as any section keyword does
  LesContacts contacts;
  std::string suivant;
  ASSERT_TRUE(Lire("zone_contact\n N_bas F_haut\nauto_contact\n 1\n", contacts, &suivant)) << console;
  EXPECT_EQ(Zones(contacts), "|N_bas||F_haut|0|0\n");
  EXPECT_EQ(contacts.Nb_maillages_auto_contact(), 1);
  EXPECT_NE(suivant.find("resultats"), std::string::npos);
}

TEST_F(ZonesContact, UneCopieGardeLesZones)
{
  LesContacts contacts;
  ASSERT_TRUE(Lire("auto_contact\n 1\nglue_contact avec_lissage_de_la_normale\n N_bas F_haut\n", contacts));
  const LesContacts copie(contacts);
  EXPECT_EQ(Zones(copie), Zones(contacts));
  EXPECT_EQ(copie.Nb_maillages_auto_contact(), 1);
}

struct CasErreur
{
  const char* nom;
  std::string texte;
  std::string message;
  std::string zones;  // the zones read before the error
};

TEST_F(ZonesContact, ErreursDeLecture)
{
  const std::string inexistante = "\n erreur le nom de reference de zone de contact : ";
  const std::string illisible = "\n erreur de lecture inconnue  au niveau des references de zone de contact";
  const std::vector<CasErreur> cas = {
      {"reference inconnue", "zone_contact\n N_bas F_haut\n N_autre F_haut\n",
       inexistante + "N_autre , n'existe pas !!",
       "|N_bas||F_haut|0|0\n"},
      {"face inconnue", "zone_contact\n N_bas F_rien\n", inexistante + "F_rien , n'existe pas !!", ""},
      // F_bas exists in mesh 2 only
      {"reference d'un autre maillage", "zone_contact\n N_bas nom_mail= M1 F_bas\n",
       inexistante + "F_bas , n'existe pas dans le maillage M1 !!", ""},
      {"nom de maillage sans reference", "zone_contact\n N_bas nom_mail= M2\n", illisible, ""},
      {"zone sans reference maitre", "zone_contact\n N_bas F_haut\n N_haut\nresultats_bis\n", illisible,
       "|N_bas||F_haut|0|0\n"},
      {"maillage inconnu", "zone_contact\n nom_mail= M9 N_bas F_haut\n",
       "\n erreur le maillage M9 de la reference de zone de contact : N_bas , n'existe pas !!\n zone de contact lue "
       "dans le fichier calc.info ligne 2", ""},
      {"couple illisible",
       "contact_solide_deformable\n solide= M2 M1\n fin_liste_des_couples_de_noms_solide_deformable\n",
       "\n erreur de lecture d'un couple de contact solide-deformable", ""},
      {"liste de couples non fermee", "contact_solide_deformable\n solide= M2 deformable= M1\n",
       "\n erreur de lecture d'un couple de contact solide-deformable", ""},
  };
  for (const CasErreur& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LesContacts contacts;
    EXPECT_FALSE(Lire(c.texte, contacts));
    EXPECT_NE(console.find(c.message), std::string::npos) << console;
    // the reader's own errors name it (an unknown mesh is refused by the references)
    if (c.message.find("maillage de nom") == std::string::npos)
    {
      EXPECT_NE(console.find("LesContacts::Lecture_zone_contact(.."), std::string::npos) << console;
    }
    EXPECT_EQ(Zones(contacts), c.zones);
  }
}

// ---- the builder's template, read back

struct CasGabarit
{
  const char* nom;
  std::string reponses;  // console answers
  std::string zones;     // the zones the dialogue held
  int auto_contact;
  std::vector<std::pair<std::string, std::string>> couples;
};

TEST_F(ZonesContact, GabaritRelu)
{
  const std::vector<CasGabarit> cas = {
      {"zone", "2\nM1\nN_haut\nM2\nF_bas\nf\n", "M1|N_haut|M2|F_bas|0|0\n", 0, {}},
      // no mesh named: the template holds no nom_mail=
      {"zone sans nom de maillage", "2\n\nN_bas\n\nF_haut\n2\nM1\nN_haut\n\nF_haut\nf\n",
       "|N_bas||F_haut|0|0\nM1|N_haut||F_haut|0|0\n", 0, {}},
      {"collages", "4\nM2\nN_bas\nM1\nF_haut\n5\nM1\nN_bas\nM2\nF_haut\nf\n",
       "M2|N_bas|M1|F_haut|1|0\nM1|N_bas|M2|F_haut|2|0\n", 0, {}},
      {"auto-contact et zone", "1\n2\n2\nM1\nN_bas\nM2\nF_haut\n0\n", "M1|N_bas|M2|F_haut|0|0\n", 2, {}},
      // 0 meshes in auto-contact: the template holds no number
      {"auto-contact nul et zone", "1\n0\n2\nM1\nN_bas\nM2\nF_haut\nf\n", "M1|N_bas|M2|F_haut|0|0\n", 0, {}},
      {"solide-deformable", "3\nM2\nM1\nM1\nM2\nf\nf\n", "", 0, {{"M2", "M1"}, {"M1", "M2"}}},
      // a node reference not beginning with N, then a face reference not beginning with F:
      // nothing written; then a zone, the information and a wrong number
      {"refus, informations", "2\nM1\nF_haut\n2\nM1\nN_bas\nM2\nN_haut\n?\n9\n2\nM1\nN_bas\nM2\nF_haut\nf\n",
       "M1|N_bas|M2|F_haut|0|0\n", 0, {}},
      {"tout", "1\n1\n4\nM1\nN_haut\nM2\nF_bas\n3\nM2\nM1\nf\n2\nM2\nN_bas\nM1\nF_haut\nf\n",
       "M1|N_haut|M2|F_bas|1|0\nM2|N_bas|M1|F_haut|0|0\n", 1, {{"M2", "M1"}}},
  };
  for (const CasGabarit& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LesContacts builder;
    const GabaritConsole g =
        Execute_gabarit(c.reponses, [&](UtilLecture& lec) { builder.Info_commande_LesContacts(lec); });
    EXPECT_EQ(g.sorties, 0);
    // the template begins at the manager's heading; the reader starts on its first record
    const std::size_t debut = g.fichier.find("#    --- les contact -------");
    ASSERT_NE(debut, std::string::npos) << g.fichier;
    LesContacts relu;
    ASSERT_TRUE(Lire(g.fichier.substr(debut), relu)) << g.fichier << console;
    if (!c.zones.empty())
      EXPECT_EQ(Zones(relu), c.zones) << g.fichier;
    else
      EXPECT_TRUE(relu.Zones_lues().empty()) << g.fichier;
    EXPECT_EQ(relu.Nb_maillages_auto_contact(), c.auto_contact) << g.fichier;
    std::vector<std::pair<std::string, std::string>> couples;
    for (const Deux_String& d : relu.Couples_solide_deformable())
      couples.emplace_back(d.nom1, d.nom2);
    EXPECT_EQ(couples, c.couples) << g.fichier;
  }
}

}  // namespace
