/*
 * Checks that a MotCle answers 1 when a record contains one of its keywords anywhere and 0
 * otherwise, first with the built-in words alone, then with a table of extra words. An instance
 * built from tab_Zero_string() gets no extra words, so what it finds comes from the built-in list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/Tableau.h"
#include "frame/MotCle.h"

namespace {

TEST(MotCle, SubstringSearchOfTheSectionKeywords)
{
  MotCle m(tab_Zero_string());
  struct Cas
  {
    const char* record;
    int attendu;
  };
  const std::vector<Cas> cas = {
      {"renumerotation_des_noeuds_", 1},
      {"E_elements_bord 1 2 3", 1},  // "elements" inside a name
      {"Materiaux", 0},              // case-sensitive
      {"materiaux", 1},
      {"", 0},
      {"_fin_point_info_", 1},
      {"Mise_A_jour_Constantes_utilisateurs_", 1},
      {"para_syteme_lineaire", 1},
      {"para_systeme_lineaire", 0},
      {"N_tout 1 2 3", 0},
      {"dynamique_explicite_zhai", 1},
      {"==PARA_SPECIFIQUE_SOUS_ALGO==", 1},
      // every mesh treatment ends a list of references
      {"def_mouvement_solide_initiaux_", 1},
      {"suppression_noeud_non_references_", 1},
      {"creation_ref_noeud_non_references_", 1},
      {"fusion_noeuds_proches_ 0.001", 1},
      {"fusion_elements_superposes_", 1},
      {"suppression_elements_2noeuds_tres_proches_ 1e-6", 1},
      {"def_auto_ref_frontiere_", 1},
      {"N_noeud_libre 1 2", 0},
  };
  for (const Cas& c : cas)
  {
    // Both overloads, char pointer and std::string, must agree on each record, the empty one
    // included.
    EXPECT_EQ(m.SimotCle(c.record), c.attendu) << c.record;
    EXPECT_EQ(m.SimotCle(std::string(c.record)), c.attendu) << c.record;
  }
}

TEST(MotCle, ExtraWordsBelongToTheirInstanceOnly)
{
  Tableau<std::string> en_plus(2);
  en_plus(1) = "fin_de_bloc";
  en_plus(2) = "autre_mot";
  MotCle avec(en_plus);
  // Built after avec and queried after it: extra words kept in shared state would make this one
  // answer 1 to fin_de_bloc.
  MotCle sans(tab_Zero_string());
  EXPECT_EQ(avec.SimotCle("x fin_de_bloc y"), 1);
  EXPECT_EQ(avec.SimotCle("autre_mot"), 1);
  EXPECT_EQ(sans.SimotCle("x fin_de_bloc y"), 0);
  // the table given is copied
  en_plus(1) = "change";
  EXPECT_EQ(avec.SimotCle("fin_de_bloc"), 1);
  EXPECT_EQ(avec.SimotCle("change"), 0);
  // The shared empty table must still be empty after serving as a constructor argument.
  EXPECT_EQ(tab_Zero_string().Taille(), 0);
}

}  // namespace
