// Restart record of the load manager: the blocks and the type (cas 1), the state of the
// schedule (cas 2).

#include <iostream>
#include <string>

#include "conditions/Charge.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

namespace
{
// Ends the run for a cas other than 1 or 2; ou names the calling method in the message.
void Cas_incorrect(const char* ou, int cas)
{
  std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n" << ou << " cas= " << cas << std::endl;
  Sortie(1);
}

// Stops the run when the stream failed on the item quoi.
void Verifie(std::istream& entr, const char* quoi)
{
  // A failed stream stays failed, so one call after several extractions covers them all; quoi
  // names the last item expected, which may come after the one that failed.
  if (!entr)
  {
    std::cout << "\n *** erreur en lecture du chargement: " << quoi << " illisible"
              << "\n Charge::Lecture_base_info(.... " << std::endl;
    Sortie(1);
  }
}

template <class B>
void Ecrit_tableau(std::ostream& sort, const Tableau<B>& tab, const char* etiquette)
{
  // An empty table leaves no trace, not even its label. The reader empties the tables of every
  // kind first, so a missing label means no block of that kind.
  if (tab.Taille() != 0)
    sort << etiquette << tab;
}
}  // namespace

// The record is plain words and values read back in sequence by Lecture_base_info, so a change of
// label, order or content here has to be made there too.
void Charge::Ecriture_base_info(std::ostream& sort, int cas) const
{
  switch (cas)
  {
    case 1:
    {
      sort << "\n ****chargement \n";
      Ecrit_tableau(sort, tabFvol, " force_volumique ");
      Ecrit_tableau(sort, tabFsurfac, " force_surfacique ");
      Ecrit_tableau(sort, tabPresUnif, " force_pression_uniforme ");
      Ecrit_tableau(sort, tabPonctuel, " forces_ponctuelles ");
      Ecrit_tableau(sort, tabPresUniDir, " pression_unidirectionnelle ");
      Ecrit_tableau(sort, tabPHydro, " pression_hydrostatique ");
      Ecrit_tableau(sort, tabPHydrodyna, " pression_hydrodynamique ");
      Ecrit_tableau(sort, tabFlineique, " forces_lineiques ");
      Ecrit_tableau(sort, tabFlineiqueSuiv, " forces_lineiques_suiveuses ");
      Ecrit_tableau(sort, tabTorseurPonct, " torseurs_forces_ponctuelles ");
      // This word also closes the list of blocks: the reader takes labels until it meets it, so it
      // has to be written even when there is no block.
      sort << " type_de_charge " << nomtypeCharge;
      // The count goes before the values because the reader sizes tabType from it.
      sort << " parametres " << tabType.Taille();
      for (int i = 1; i <= tabType.Taille(); ++i)
        sort << "  " << tabType(i);
      if (nomtypeCharge == "TYPE4" || nomtypeCharge == "TYPE5")
      {
        // Only TYPE4 and TYPE5 need a curve. Without one the run stops here, with the start of the
        // record already in the stream.
        if (courbeCharge == nullptr)
        {
          std::cout << "\n erreur: type de chargement " << nomtypeCharge << " sans fonction de charge "
                    << "\n Charge::Ecriture_base_info(ostream& sort,const int cas)" << std::endl;
          Sortie(1);
        }
        sort << " fonction_de_charge:  ";
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, courbeCharge);
      }
      if (nomtypeCharge == "TYPE5")
        sort << " para_type5 " << num_pt_courant_type5 << " ";
      sort << "\n gestion_temps_fin " << temps_fin_non_stricte;
      break;
    }
    case 2:
    {
      sort << "\n ****chargement ";
      sort << "\n compteur_essai_increment " << compteur_essai_increment << " ";
      sort << "\n multi_et_coeff " << multi << " " << coeff << " ";
      // The type goes out as its number: "TYPE5" has 5 characters, so substr(4) gives "5"; a name
      // of 4 characters or fewer gives "0". The reader needs it to know whether a para_type5 entry
      // follows.
      sort << (nomtypeCharge.size() > 4 ? nomtypeCharge.substr(4) : std::string("0")) << " ";
      if (nomtypeCharge == "TYPE5")
        sort << " para_type5 " << num_pt_courant_type5 << " ";
      sort << "\n temps_cpu_charge: " << temps_cpu_chargement;
      break;
    }
    default: Cas_incorrect("Charge::Ecriture_base_info(ostream& sort,const int cas)", cas);
  }
}

void Charge::Lecture_base_info(std::istream& entr, int cas, LesReferences&, LesCourbes1D& lesCourbes1D,
                               LesFonctions_nD&)
{
  // Checked before anything is extracted, so a wrong cas does not consume the record.
  if (cas != 1 && cas != 2)
    Cas_incorrect("Charge::Lecture_base_info(istream& entr,const int cas)", cas);
  std::string mot;
  entr >> mot;
  if (mot != "****chargement")
  {
    std::cout << "\n *** erreur en lecture, on attendait ****chargement "
              << " et on a lue " << mot << std::endl;
    Sortie(1);
  }
  if (cas == 1)
  {
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << "== lecture du chargement \n";
    // the record holds every block: the kinds it does not name have none
    tabFvol.Change_taille(0);
    tabFsurfac.Change_taille(0);
    tabPresUnif.Change_taille(0);
    tabPonctuel.Change_taille(0);
    tabPresUniDir.Change_taille(0);
    tabPHydro.Change_taille(0);
    tabPHydrodyna.Change_taille(0);
    tabFlineique.Change_taille(0);
    tabFlineiqueSuiv.Change_taille(0);
    tabTorseurPonct.Change_taille(0);
    // the blocks come from the record now, not from the command file's records
    lieux_blocs.clear();
    entr >> mot;
    // Each label selects the table that reads itself from the stream, so the order of the kinds is
    // free. With only volume forces the words met are force_volumique, the table, then
    // type_de_charge. Testing entr ends the loop when the record is cut short.
    while (entr && mot != "type_de_charge")
    {
      if (mot == "force_volumique")
        entr >> tabFvol;
      else if (mot == "force_surfacique")
        entr >> tabFsurfac;
      else if (mot == "force_pression_uniforme")
        entr >> tabPresUnif;
      else if (mot == "forces_ponctuelles")
        entr >> tabPonctuel;
      else if (mot == "pression_unidirectionnelle")
        entr >> tabPresUniDir;
      else if (mot == "pression_hydrostatique")
        entr >> tabPHydro;
      else if (mot == "pression_hydrodynamique")
        entr >> tabPHydrodyna;
      else if (mot == "forces_lineiques")
        entr >> tabFlineique;
      else if (mot == "forces_lineiques_suiveuses")
        entr >> tabFlineiqueSuiv;
      else if (mot == "torseurs_forces_ponctuelles")
        entr >> tabTorseurPonct;
      entr >> mot;
    }
    // Tells the two ends of the loop apart: word found, or stream failed.
    Verifie(entr, "type_de_charge");
    // The work tables keep one entry per torsor block; only this outer size is set here.
    tab_P_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
    tab_F_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
    tab_P0_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
    // the blocks read back need their curves as after a first reading
    if (!Lie_courbes_hydro(lesCourbes1D))
    {
      std::cout << "\n Charge::Lecture_base_info(.... " << std::endl;
      Sortie(1);
    }

    int nb = -1;
    entr >> nomtypeCharge >> mot >> nb;
    // A negative count is a valid integer for the stream, so it is turned into a read failure to
    // stop in Verifie before it can size tabType.
    if (!entr || nb < 0)
      entr.setstate(std::ios::failbit);
    Verifie(entr, "le nombre de parametres du type");
    tabType.Change_taille(nb);
    for (int i = 1; i <= nb; ++i)
      entr >> tabType(i);
    Verifie(entr, "un parametre du type");
    if (nomtypeCharge == "TYPE4" || nomtypeCharge == "TYPE5")
    {
      entr >> mot;
      if (mot != "fonction_de_charge:")
      {
        std::cout << "\n erreur en lecture de la fonction de charge, "
                  << " on attendait fonction_de_charge: et on a lue " << mot << "\n Charge::Lecture_base_info(...";
        Sortie(1);
      }
      // an inline curve held now is the registry's answer to keep or replace
      courbeCharge = lesCourbes1D.Lecture_pour_base_info(entr, cas, courbePropre ? courbeCharge : nullptr);
      // Ownership is worked out again from the curve received: the name "_" marks one defined in
      // place, which the destructor must delete. Any other curve is only pointed to.
      courbePropre = courbeCharge != nullptr && courbeCharge->NomCourbe() == "_";
    }
    else
    {
      // The new type has no curve. One owned from before is deleted, otherwise the pointer is
      // simply dropped; both members are then reset so that nothing is deleted twice.
      if (courbePropre)
        delete courbeCharge;
      courbeCharge = nullptr;
      courbePropre = false;
    }
    if (nomtypeCharge == "TYPE5")
    {
      entr >> mot >> num_pt_courant_type5;
      Verifie(entr, "para_type5");
    }
    entr >> mot >> temps_fin_non_stricte;
    Verifie(entr, "gestion_temps_fin");
  }
  else
  {
    // Labels are read into mot without being compared; only the stream state is checked, so the
    // fields must come in exactly the order written.
    entr >> mot >> compteur_essai_increment;
    Verifie(entr, "compteur_essai_increment");
    entr >> mot >> multi >> coeff;
    Verifie(entr, "multi_et_coeff");
    // a saved increment comes after a step: the factor of the start is in the values
    reste_depart = 0.;
    short type = 0;
    entr >> type;
    Verifie(entr, "le numero du type de chargement");
    // nomtypeCharge is the type in force now, type the one saved. A record of another type holds
    // no curve point, so TYPE5 could not resume from it; the opposite change, from 5 to another
    // type, is accepted.
    if (type != 5 && nomtypeCharge == "TYPE5")
    {
      std::cout << "\n erreur en restart !! on ne peut pas redemarrer avec le type 5 de chargement "
                << " a la suite d'un autre type !! ";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Charge::Lecture_base_info(.... ";
      std::cout << std::endl;
      Sortie(1);
    }
    // The decision rests on the saved type, not the current one: the entry is in the stream and
    // must be consumed even when its value is not kept, or the CPU time would be read from the
    // wrong place.
    if (type == 5)
    {
      int num = 0;
      entr >> mot >> num;
      Verifie(entr, "para_type5");
      // the point index belongs to a TYPE5 schedule only
      if (nomtypeCharge == "TYPE5")
        num_pt_courant_type5 = num;
    }
    entr >> mot >> temps_cpu_chargement;
    Verifie(entr, "temps_cpu_charge:");
  }
}

// Stops at the first block that fails, leaving the earlier ones bound and the later ones not.
// Without fluid loads it returns true. The message has no end of line, so the caller can complete
// it.
bool Charge::Lie_courbes_hydro(LesCourbes1D& lesCourbes1D)
{
  for (int i = 1; i <= tabPHydro.Taille(); ++i)
    if (!tabPHydro(i).Mise_en_place_des_courbes(lesCourbes1D))
    {
      std::cout << "\n ** lecture des pressions hydrostatiques **";
      return false;
    }
  for (int i = 1; i <= tabPHydrodyna.Taille(); ++i)
    if (!tabPHydrodyna(i).Mise_en_place_des_courbes(lesCourbes1D))
    {
      std::cout << "\n ** lecture des pressions hydrodynamiques **";
      return false;
    }
  return true;
}
