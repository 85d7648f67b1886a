// The pipes of an external function with the outside program of pair/: whole-record
// exchanges, and the replies cut short.

#include <string>

#include <gtest/gtest.h>

#include "ProgrammeExterne.h"
#include "frame/Tube_nomme.h"
#include "functions/fonctions_nD/Tab_car_double_int.h"

// One request and its reply through the outside program: bytes as laid down, values back.
TEST(Tube_nomme, EchangeAvecLeProgrammeExterne)
{
  RepertoireTemporaire rep;
  Tube_nomme envoi("g_envoi_Kv.FIFO"), reception("g_reception_Kv.FIFO");
  ASSERT_EQ(envoi.Preparer(), Tube_nomme::TUBE_CREE);
  ASSERT_EQ(reception.Preparer(), Tube_nomme::TUBE_CREE);
  for (const char* mode : {"normal", "morceaux"})
  {
    ProgrammeExterne pair(rep.Chemin(), "g", mode);
    ASSERT_TRUE(pair.Lance());
    Tab_car_double_int tampon;
    tampon.Change_entier(1, 2);
    tampon.Change_entier(2, 3);
    tampon.Change_reel(1, 1.5);
    tampon.Change_reel(2, -2.);
    ASSERT_TRUE(envoi.Ecrire(tampon.Octets(), Tab_car_double_int::Taille_enreg(2))) << envoi.Erreur();
    Tab_car_double_int reponse;
    ASSERT_TRUE(reception.Lire(reponse.Octets(), Tab_car_double_int::Taille_enreg(3)))
        << reception.Erreur();
    EXPECT_EQ(reponse.Entier(1), 2);
    EXPECT_EQ(reponse.Entier(2), 3);
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(reponse.Reel(j), j + 1.5 - 4.) << mode;
    EXPECT_EQ(pair.Attendre(), 0);
    const std::string requetes = RepertoireTemporaire::Lire("g_requetes.bin");
    ASSERT_EQ(requetes.size() % 24, 0u);
    EXPECT_EQ(requetes.substr(requetes.size() - 24), std::string(tampon.Octets(), 24)) << mode;
  }
}

// A reply cut short or missing is a failure, never a partial success.
TEST(Tube_nomme, ReponseIncompleteRefusee)
{
  struct Cas { const char* mode; const char* raison; };
  const Cas cas[] = {{"court", "fin de fichier apres 28 octets sur 32 attendus"},
                     {"ferme", "fin de fichier apres 0 octets sur 32 attendus"}};
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    Tube_nomme envoi("h_envoi_Kv.FIFO"), reception("h_reception_Kv.FIFO");
    envoi.Preparer();
    reception.Preparer();
    ProgrammeExterne pair(rep.Chemin(), "h", c.mode);
    Tab_car_double_int tampon;
    tampon.Change_entier(1, 1);
    tampon.Change_entier(2, 3);
    tampon.Change_reel(1, 2.);
    ASSERT_TRUE(envoi.Ecrire(tampon.Octets(), 16)) << envoi.Erreur();
    EXPECT_FALSE(reception.Lire(tampon.Octets(), 32)) << c.mode;
    EXPECT_NE(reception.Erreur().find(c.raison), std::string::npos) << reception.Erreur();
    EXPECT_NE(reception.Erreur().find("h_reception_Kv.FIFO"), std::string::npos);
  }
}
