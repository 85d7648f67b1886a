// Isovalue order: its console dialogues. Each one ends at the end of input by taking
// its default answer.

#include <iostream>
#include <sstream>
#include <string>

#include "enums/Enum_ddl.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace
{
// Two reals at the start of a console line (the rest dropped); false when they are not there.
bool DeuxReels(double& a, double& b)
{
  // The two reals are taken from a separate stream built on the line, so "10 x" fails that stream
  // alone. When the result is false, a and b may already have been overwritten, and callers must
  // not use them.
  std::istringstream flot(lect_chaine());
  return static_cast<bool>(flot >> a >> b);
}

}  // namespace

// Repeats the menu until "0", "f" or "fin" is given, each choice being handed to a sub-dialogue
// that writes its settings straight into the members. There is no cancel: what a sub-dialogue has
// changed stays changed.
void Isovaleurs_vrml::ChoixOrdre()
{
  std::cout << "\n ---- isovaleurs ---- ";
  while (true)
  {
    // The try block sits inside the loop, so an entry that raises an exception costs one round of
    // the menu and not the whole dialogue.
    try
    {
      std::cout << "\n (0 ou f ou fin) fin modif"
                << "\n (1) definition des parametres generaux "
                << "\n (2) choix de l'isovaleur "
                << "\n (3) transferts aux noeuds de grandeurs existantes aux points d'integration"
                << "\n \n reponse ? ";
      const std::string rep = lect_return_defaut(false, "f");
      if (rep == "fin_prog") Sortie(1);
      // The words that end the dialogue are tested before ChangeEntier(), because "f" and "fin"
      // are not numbers.
      if (rep == "0" || rep == "f" || rep == "fin") break;
      switch (ChangeEntier(rep))
      {
        case 1: ParametresGeneraux(); break;
        case 2: ChoixIsovaleur(); break;
        case 3: TransfertGrandeursPtIntegAuNoeud(); break;
        default:
          std::cout << "\n Erreur on attendait un entier entre 0 et 3 !!, "
                    << "\n redonnez une bonne valeur"
                    << "\n ou taper fin_prog pour arreter le programme";
      }
    }
    catch (...)
    {
      // This handler takes exceptions of every type, also those coming out of the three
      // sub-dialogues, so RelanceSiSortie() must have its turn before the message and the next
      // round.
      RelanceSiSortie();
      std::cout << "\n Erreur on attendait un des mots cles proposés !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper fin_prog pour arreter le programme";
    }
  }
  // Reached only when the loop ends normally; an exception that leaves the loop skips the dialogue
  // of the base class.
  OrdreVisu::ChoixOrdre();
}

// Asks two things for each mesh: the quantity, kept in tab_ddl(nb), then whether its value or its
// variation is drawn, kept in tab_valeur(nb). Both arrays run parallel to ddl_dispo and are
// indexed from 1.
void Isovaleurs_vrml::ChoixIsovaleur()
{
  std::cout << "\n  choix de l'isovaleur a visualiser, on choisit une isovaleur maxi par maillage";
  const int n = ddl_dispo.Taille();
  // Resized only when the number of meshes differs, so choices made earlier still stand when the
  // dialogue is opened again.
  if (tab_ddl.Taille() != n) tab_ddl.Change_taille(n);
  if (tab_valeur.Taille() != n) tab_valeur.Change_taille(n, false);
  for (int nb = 1; nb <= n; ++nb)
  {
    // A valid name does not end this loop: the question returns until "0", "f" or "fin". A later
    // valid name replaces the earlier one, which keeps one quantity per mesh, and ending at once
    // leaves tab_ddl(nb) as it was.
    while (true)
    {
      try
      {
        std::cout << "\n (0 ou f ou fin) fin choix ddl "
                  << "\n listes de type de ddl a visualiser "
                  << "\n Maillage nb: " << nb << " liste des types de ddl disponibles "
                  << "\n" << ddl_dispo(nb) << "\n donner le ddl a visulaliser "
                  << "\n reponse ?  ";
        const std::string rep = lect_return_defaut(false, "f");
        if (rep == "fin_prog") Sortie(1);
        if (rep == "0" || rep == "f" || rep == "fin") break;
        if (ExisteEnum_ddl(rep))
        {
          // A name known to the program is not enough: the quantity must also be in the list of
          // this very mesh, otherwise tab_ddl(nb) is not touched.
          const Ddl_enum_etendu ddl(Id_nom_ddl(rep), "-");
          if (Ddl_enum_etendu::Existe_dans_la_liste(ddl_dispo(nb), ddl))
            tab_ddl(nb) = ddl;
          else
            std::cout << "\n ddl inexistant dans la liste proposee, recommencez";
        }
      }
      catch (...)
      {
        RelanceSiSortie();
        std::cout << "\n Erreur dans la lecture de ddl !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
    // Unlike the other questions, this one has no default answer, so the end of input is tested
    // explicitly before reading; without that exit the loop would depend on a 0 or 1 that can no
    // longer come.
    while (true)
    {
      std::cout << "\n valeur du ddl ou variation entre t=0 et t (rep 1 ou 0 ) ? \n"
                << "\n reponse ?  ";
      // at the end of input the flag stays as it is
      if (Regard_console() == std::char_traits<char>::eof()) break;
      try
      {
        const std::string rep = lect_1_0(false);
        if (rep == "1")
        {
          tab_valeur(nb) = true;
          break;
        }
        if (rep == "0")
        {
          tab_valeur(nb) = false;
          break;
        }
        std::cout << "\n mauvais choix, recommencez";
      }
      catch (...)
      {
        RelanceSiSortie();
        std::cout << "\n Erreur dans le choix de la variation ou non des ddl !!, "
                  << "\n redonnez une bonne valeur";
      }
    }
  }
}

void Isovaleurs_vrml::ParametresGeneraux()
{
  std::cout << "\n ----> preparation de la visualisation des isovaleurs"
            << "\n  parametre par defaut ? : affichage de la peau par facettes triangulaires,"
            << "\n                           ajout de la legende avec min_max automatique,"
            << "\n                           spectre standart, "
            << "   (rep 'o') pour accepter ces parametres sinon autre "
            << "\n reponse ? ";
  if (lect_return_defaut(true, "o") == "o") return;
  while (true)
  {
    try
    {
      std::cout << "\n (0) fin modif"
                << "\n (1) plus visualisation interne             (2) calcul NON automatique des min max de la legende "
                << "\n (3) visualisation que des peaux            (4) calcul auto global des min max de la legende"
                << "\n (5) autres spectres                        (6) % auto sur l'incr des min max de la legende"
                << "\n (7) spectre standart                       (8) % auto sur tous les incr des min max de la legende"
                << "\n (9) nombre isovaleurs "
                << "\n (10) sortie des tenseurs dans le repere absolu (par defaut) "
                << "\n (11) sortie des tenseurs dans un repere ad hoc, qui depend du type d'element "
                << "\n \n reponse ? ";
      const std::string rep = lect_return_defaut(false, "0");
      if (rep == "fin_prog") Sortie(1);
      const int choix = ChangeEntier(rep);
      // 0 is also the default answer, so an empty reply leaves the menu.
      if (choix == 0) break;
      switch (choix)
      {
        case 1: choix_peau = true; break;
        case 2: DialogueMinMax(); break;
        case 3: choix_peau = false; break;
        // choix_min_max holds the way the bounds are obtained: 0 for bounds fixed in
        // DialogueMinMax(), 1 for the global automatic mode, 2 for percentages on each increment
        // and 3 for percentages over all increments.
        case 4: choix_min_max = 1; break;
        case 5: DialogueSpectre(); break;
        case 6: DialoguePourcentages(2); break;
        case 7: spectre.Change_spectre_courant(Spectre::SPECTRE_STANDART); break;
        case 8: DialoguePourcentages(3); break;
        case 9: DialogueNbIsoVal(); break;
        case 10: tenseur_en_absolue_ = true; break;
        case 11: tenseur_en_absolue_ = false; break;
        default:
          std::cout << "\n redonnez une bonne valeur"
                    << "\n ou taper fin_prog pour arreter le programme";
      }
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n Erreur on attendait un des mots cles proposés !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper fin_prog pour arreter le programme";
    }
  }
}

// Changes the bounds of the spectrum at once, by values or by percentages of the present range. A
// refused pair brings the menu back, and a valid one ends the dialogue.
void Isovaleurs_vrml::DialogueMinMax()
{
  while (true)
  {
    std::cout << "\n actuellement les mini/maxi sont: "
              << " mini= " << spectre.Valeur_mini() << " maxi= " << spectre.Valeur_maxi()
              << "\n differentes methodes pour modifier les extremes: "
              << "\n donnez les valeurs explicitements des extremes   (rep 1)"
              << "\n donnez en % de la plage actuelle des mini et maxi  (rep 2)"
              << "\n    (dans ce dernier cas, modif a chaque increment)        "
              << "\n laisser tel quel                                   (rep f ou 0 ou fin)"
              << "\n \n reponse ? ";
    const std::string rep = lect_return_defaut(false, "f");
    if (rep == "f" || rep == "0" || rep == "fin") return;
    if (rep == "1" || rep == "2")
    {
      if (rep == "1")
        std::cout << "\n donner le mini et le maxi de la legende (2 reels)  ";
      else
        std::cout << "\n donner le mini et le maxi en % de la plage (2 reels)  ";
      double a = 0., b = 0.;
      // At the end of input the pair cannot be read, so the loop goes round once more and the
      // default answer "f" then ends it.
      if (!DeuxReels(a, b) || b < a)
      {
        std::cout << "\n donnees non valides, le maxi doit etre superieur au mini !! ";
        continue;
      }
      // Set only after the pair is accepted, so a refused entry leaves the former mode in force.
      choix_min_max = 0;
      if (rep == "1")
        spectre.Change_min_max(a, b);
      else
      {
        // Both old bounds are read before either is replaced, since each new bound depends on the
        // two. With a range of 100 to 300 and the answers 10 and 90, mini is 100 + 200 * 10 / 100
        // = 120 and maxi is 280. A second use starts from 120 to 280.
        const double m = spectre.Valeur_mini(), M = spectre.Valeur_maxi();
        const double mini = m + (M - m) * a / 100.;
        const double maxi = m + (M - m) * b / 100.;
        spectre.Change_min_max(mini, maxi);
        std::cout << "\n nouvelles valeurs: mini= " << mini << " maxi= " << maxi << " ";
      }
      return;
    }
    std::cout << "\n erreur d'entree, recommencez ";
  }
}

void Isovaleurs_vrml::DialogueSpectre()
{
  std::cout << "\n donner un choix de spectre";
  const Tableau<std::string>& description = Spectre::Description_spectres_disponibles();
  while (true)
  {
    try
    {
      std::cout << "\n (0) fin modif spectre";
      for (int i = 1; i <= Spectre::kNbTypeSpectre; ++i) std::cout << "\n (" << i << ")  " << description(i);
      std::cout << "\n \n reponse ? ";
      const std::string rep = lect_return_defaut(false, "0");
      if (rep == "fin_prog") Sortie(1);
      const int choix = ChangeEntier(rep);
      if (choix == 0) return;
      // The menu number is itself the enumeration value, so the range is tested before the cast,
      // and the descriptions must stay in the order of EnumType_spectre. After a valid choice the
      // list is shown again, until 0.
      if (choix >= 1 && choix <= Spectre::kNbTypeSpectre)
        spectre.Change_spectre_courant(static_cast<Spectre::EnumType_spectre>(choix));
      else
        std::cout << "\n ERREUR *** choix non valide :on attendait un nombre entre  0 et " << Spectre::kNbTypeSpectre
                  << "\n redonnez une bonne valeur ****** \n \n ";
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper fin_prog pour arreter le programme";
    }
  }
}

// Gives a single try: a refused pair returns to the general menu with the mode and both
// percentages unchanged.
void Isovaleurs_vrml::DialoguePourcentages(int mode)
{
  std::cout << "\n donner le mini et le maxi en % de la plage de l'increment (2 reels)  ";
  double p = 0., q = 0.;
  if (!DeuxReels(p, q) || q < p)
  {
    std::cout << "\n donnees non valides, le maxi doit etre superieur au mini !! ";
    return;
  }
  // Only the mode and the percentages are stored here; the bounds of the spectrum do not move,
  // unlike in DialogueMinMax().
  choix_min_max = mode;
  pour_legende_min = p;
  pour_legende_max = q;
  std::cout << (mode == 2 ? "\n %lu (util pour chaque incr): mini= " : "\n %lu (util pour tous les incr): mini= ") << p
            << " maxi= " << q << " ";
}

void Isovaleurs_vrml::DialogueNbIsoVal()
{
  std::cout << "\n le nombre actuel est : " << nb_iso_val;
  while (true)
  {
    std::cout << "\n donnez une nouvelle valeur entre 2 et 100 ou 0  pour laisser en l'etat"
              << "\n \n valeur ? ";
    const double lu = lect_double();  // 0 at the end of input
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The bounds
    // also keep the value within the range of int, outside which the cast below is undefined.
    if (!(lu > -1e9 && lu < 1e9))
    {
      std::cout << "\n Erreur on attendait soit 0 pour garder la valeur precedente"
                << " ou un nombre entre 2 et 100 !!, "
                << "\n redonnez une bonne valeur";
      continue;
    }
    // The cast drops the decimals: 12.7 gives 12, and 0.9 gives 0, which keeps the present number.
    const int n = static_cast<int>(lu);
    if (n == 0) return;
    if (n <= 2 || n > 100)
    {
      std::cout << "\n le nombre d'isovaleur doit etre strictement superieur a 2 et"
                << "inferieur ou egal a 100";
      continue;
    }
    // Written only once the checks have passed, so a refused entry leaves the old number in force.
    nb_iso_val = n;
    return;
  }
}
