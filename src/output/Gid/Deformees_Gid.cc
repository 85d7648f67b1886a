// Deformed-mesh order of the GiD output.
#include "output/Gid/Deformees_Gid.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "output/ListeAlertesCVisu.h"

namespace
{
// Used to recognise the block and to announce its keyword. Ecriture_parametres_OrdreVisu writes
// the same word as a literal, so both must change together.
const char* const kDebutDeformeeGid = "debut_deformee";
// Handed to ListeAlertesCVisu::Lecture for the command file; the console dialogue does not use it.
const long kNbAlertesMaxGid = 1000000;
}  // namespace

Deformees_Gid::Deformees_Gid()
  : OrdreVisu("..........................................deformee", "visualisation des deformee", "de")
{
}

// A name is written between double quotes in the result file and as a bare word in the command
// file, so a quote would close the string early and a blank would split the record.
bool Deformees_Gid::NomAlerteValide(const std::string& nom)
{
  if (nom.empty())
    return false;
  // The cast matters where char is signed: the byte 0xC3 of a UTF-8 accented letter would be -61,
  // below 32, and be refused; as unsigned it is 195 and passes.
  for (char c : nom)
    if (c == '"' || c == '\\' || c == ' ' || static_cast<unsigned char>(c) < 32 || c == 127)
      return false;
  return true;
}

void Deformees_Gid::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                             LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                             UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                             const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // ecriture_retenue holds back increment 0 alone, the one that writes the alert table; the
  // displacements of other increments are still written.
  if (!actif || entreePrinc.Sort_resultat_Gid() == nullptr || (incre == 0 && ecriture_retenue))
    return;
  std::ostream& r = *entreePrinc.Sort_resultat_Gid();
  const int nbdig = ParaGlob::NbdigdoGR();
  // The precision stays set on the stream, so it also holds for what is written to it after this
  // order.
  r << std::setprecision(nbdig);
  if (incre == 0)
  {
    // The table is defined once, at increment 0, so that the results of the later increments can
    // refer to it by name.
    if (!list_noms_alerte.empty())
    {
      r << "\n #  --- definition de la table d'alertes ---- "
        << "\n ResultRangesTable \"table_alertes_deformees\" ";
      // Names and bounds live in two lists walked in step; additions and removals must touch both,
      // or names would go to the wrong range.
      auto in = list_noms_alerte.begin();
      for (const DeuxDoubles& b : list_bornes_alerte)
      {
        r << "\n";
        // An exact comparison is enough for a bound left open in the dialogue, which stores this
        // very constant. Bounds 2 and 5 named a give, spacing aside, 2 - 5 : "a".
        if (b.un == -ConstMath::trespetit)
          r << "       ";
        else
          r << b.un << " ";
        r << " - ";
        if (b.deux != ConstMath::tresgrand)
          r << b.deux << " : ";
        r << " \"" << *in << "\" ";
        ++in;
      }
      r << "\n End ResultRangesTable \n";
    }
  }
  else if (lesMail != nullptr && mail_initial_Gid != nullptr)
  {
    r << "\n Result \"deplacement_maillage\" \"calcul_mecanique\" " << incre << " Vector OnNodes \n";
    // Same condition as for the definition at increment 0, so a table is named only when there are
    // alerts to define it.
    if (!list_noms_alerte.empty())
      r << "\n    ResultRangesTable \"table_alertes_deformees\" ";
    r << "\n    ComponentNames \"delta_X\", \"delta_Y\", \"delta_Z\" " << "\n Values ";
    for (int i = 1; i <= tab_mail.Taille(); ++i)
    {
      const int m = tab_mail(i);
      // Node numbers restart in each mesh; the shift taken from the initial-mesh order makes them
      // match the nodes of the whole model. With a shift of 100, node 3 is written as 103.
      const int d = mail_initial_Gid->DecalNumNoeud(m);
      const int nbn = lesMail->Nombre_noeud(m);
      for (int j = 1; j <= nbn; ++j)
      {
        const Noeud& no = lesMail->Noeud_LesMaille(m, j);
        // Coord1 is used only on nodes that have it; the others get no line in the result.
        if (!no.ExisteCoord1())
          continue;
        r << "\n" << no.Num_noeud() + d << " ";
        // The result is the displacement, not the position: an abscissa going from 1.0 to 1.25 is
        // written as 0.25.
        Mail_initiale_Gid::EcritCoordonnees(r, no.Coord1() - no.Coord0());
      }
    }
    r << "\n End Values ";
  }
  r << "\n";
}

void Deformees_Gid::ChoixOrdre()
{
  std::cout << "\n ----> preparation de la visualisation des deformees"
            << "\n  parametre par defaut ? : pas de limites d'alerte sur les deplacements ,"
            << "   (rep 'o') pour accepter ces parametres sinon autre " << "\n reponse ? ";
  std::string rep = lect_return_defaut(true, "o");
  // Accepting the default changes nothing: alerts already recorded are kept, not cleared.
  if (rep != "o")
  {
    for (;;)
    {
      // The try is inside the loop, so an answer that cannot be converted loses the current entry
      // and returns to the menu. Alerts are stored after the last question, so an abandoned entry
      // leaves no trace.
      try
      {
        std::cout << "\n (0) fin modif" << "\n (1) nouvelle definition de limites d'alerte?   "
                  << "\n (2) effacer une limites d'alerte existante ?   " << "\n \n reponse ? ";
        rep = lect_return_defaut(false, "0");
        // Tested before the conversion, since this word is not a number.
        if (rep == "fin_prog")
          Sortie(1);
        const int num = ChangeEntier(rep);
        if (num == 0)
          break;
        if (num < 0 || num > 2)
        {
          std::cout << "\n Erreur on attendait un entier entre 0 et 2 !!, " << "\n redonnez une bonne valeur"
                    << "\n ou taper fin_prog pour arreter le programme";
          continue;
        }
        if (num == 1)
        {
          std::cout << "\n donnez une borne inferieur "
                    << "\n (rep un reel ou 'no' pour utiliser le minimum total des valeurs ";
          const std::string a = lect_chaine();
          // These two values mean "no limit" on their side; they stay in place when the answer is
          // "no".
          double mini = -ConstMath::trespetit, maxi = ConstMath::tresgrand;
          if (a != "no")
          {
            mini = ChangeReel(a);
            std::cout << "\n donnez une borne superieur "
                      << "\n (rep un reel ou 'no' pour utiliser le maximum total des valeurs ";
            const std::string b = lect_chaine();
            if (b != "no")
              maxi = ChangeReel(b);
          }
          else
          {
            // With no lower limit, the upper one has to be a number: the answer goes straight to
            // the conversion, so no range is open on both sides.
            std::cout << "\n donnez une borne superieur (rep un reel) ";
            maxi = ChangeReel(lect_chaine());
          }
          std::cout << "\n donnez le nom que vous voulez donner a ces limites: ";
          std::string nom;
          // Keeps the first word: "zone rouge" becomes "zone". A blank answer leaves the name
          // empty, which the check below refuses.
          std::istringstream(lect_chaine()) >> nom;
          if (!NomAlerteValide(nom))
            std::cout << "\n nom d'alerte refuse (un seul mot, sans guillemet, sans \\ ni caractere de controle) ";
          else
          {
            // Bounds and name are appended together to keep the two lists the same length.
            list_bornes_alerte.emplace_back(mini, maxi);
            list_noms_alerte.push_back(nom);
          }
        }
        else
        {
          std::cout << "\n liste actuelle des alertes enregistrees ";
          int i = 0;
          auto in = list_noms_alerte.begin();
          // The number shown is the position in the lists, counted from 1. It is not stored, so
          // after removing 2 of 3 the former third alert is shown as 2.
          for (const DeuxDoubles& b : list_bornes_alerte)
            std::cout << "\n(" << ++i << ") " << *in++ << b.un << " " << b.deux << " ";
          std::cout << "\n donnez le numero d'alerte a supprimer ";
          const int k = ChangeEntier(lect_chaine());
          // A number outside the list removes nothing and the menu comes back without a message;
          // the test also keeps the iterators below within the lists.
          if (k >= 1 && k <= static_cast<int>(list_bornes_alerte.size()))
          {
            auto ib = list_bornes_alerte.begin();
            auto inn = list_noms_alerte.begin();
            // Number 1 is the first element, hence a move of k - 1: removing alert 3 advances both
            // iterators by 2.
            std::advance(ib, k - 1);
            std::advance(inn, k - 1);
            list_bornes_alerte.erase(ib);
            list_noms_alerte.erase(inn);
          }
        }
      }
      catch (...)
      {
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots cles proposés !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
        // Once the input is exhausted or failed no valid answer can come, and the menu would
        // repeat without end.
        if (!std::cin.good())
          break;
      }
    }
  }
  // Reached whether the defaults were accepted or the dialogue was used, so the base class does
  // its part of the choice in both cases.
  OrdreVisu::ChoixOrdre();
}

void Deformees_Gid::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres de deformee: ---------------- "
       << "\n debut_deformee  #  un mot cle de debut de liste";
  // The general parameters come right after the opening keyword, the place where
  // Lecture_parametres_OrdreVisu reads them back.
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n # definition des alertes: deb_list_alerte " << "\n # un mot clef de debut "
       << "\n # puis deux nombres: un mini et un maxi, et un nom " << "\n # un mot clef de fin: fin_list_alerte ";
  // Written even without alerts, so that the layout of the block does not depend on the list.
  sort << "\n deb_list_alerte ";
  auto in = list_noms_alerte.begin();
  // One record per alert: minimum, maximum, name. The name can stand unquoted because
  // NomAlerteValide refuses blanks.
  for (const DeuxDoubles& b : list_bornes_alerte)
    sort << "\n" << b.un << " " << b.deux << " " << *in++ << " ";
  sort << "\n fin_list_alerte  " << "\n fin_deformee " << " #   un mot cle de fin  \n";
}

const char* Deformees_Gid::Mot_debut_CVisu() const { return kDebutDeformeeGid; }

void Deformees_Gid::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // Nothing is consumed when the record belongs to another order, so the next order in the
  // manager's list sees it unchanged.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutDeformeeGid) == std::string::npos)
    return;
  // The lists are filled while the block is being read; these copies allow a return to the
  // previous alerts if the reading fails halfway.
  const std::list<DeuxDoubles> sauve_bornes(list_bornes_alerte);
  const std::list<std::string> sauve_noms(list_noms_alerte);
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    // The search above accepts the word anywhere in the record, this test only as the first word.
    if (mot != kDebutDeformeeGid)
    {
      std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_deformee "
                << " on ne tiens pas compte  des parametres fournies !! ";
      return;
    }
    Lect_para_OrdreVisu_general(entreePrinc);
    while (entreePrinc.ligne_filtree_CVisu.find("fin_deformee") == std::string::npos)
    {
      const std::string ligne = entreePrinc.ligne_filtree_CVisu;
      if (ligne.find("fin_fichier_commande_visu") != std::string::npos ||
          ligne.find("fin_visualisation_") != std::string::npos)
      {
        // the end of the manager's block or of the file ends this one too, left to the caller
        std::cout << "\n **** warning: bloc debut_deformee sans le mot cle fin_deformee";
        // No further record is read, so the manager's loop finds the end keyword still current and
        // stops on it. Alerts read so far are kept.
        return;
      }
      // The loop moves on only if this call reads past the opening record of the list.
      if (ligne.find("deb_list_alerte") != std::string::npos)
        ListeAlertesCVisu::Lecture(entreePrinc, kNbAlertesMaxGid, list_bornes_alerte, list_noms_alerte,
                                   [](const std::string& a, const std::string& b, const std::string& nom, double& x,
                                      double& y) {
                                     // An alert is accepted when both texts convert to reals and
                                     // its name obeys the same rule as in the console dialogue; x
                                     // and y receive the bounds.
                                     return ListeAlertesCVisu::Reel(a, x) && ListeAlertesCVisu::Reel(b, y) &&
                                            NomAlerteValide(nom);
                                   });
      else
      {
        std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_deformee : " << ligne
                  << " , on passe a la suite ";
        entreePrinc.NouvelleDonneeCVisu();
      }
    }
    // Moves past fin_deformee, so that the manager's loop does not take it for an unknown record.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    // Both lists are put back together, which keeps each name with its bounds.
    list_bornes_alerte = sauve_bornes;
    list_noms_alerte = sauve_noms;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Deformees_Gid::Lecture_parametres_OrdreVisu(..";
  }
}
