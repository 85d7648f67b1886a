// Zhai calculation: construction, parameters of the command file and of the restart file,
// template, critical step.

#include "algorithms/explicit/AlgoriDynaExpli_zhai.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "algorithms/LectureParametres.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"

namespace
{
// Builds a Zhai calculation, moves its four parameters in and out of the command file and the
// restart record, and turns them into a critical step and the weights that Avance applies. The
// parameters live in paraTypeCalcul in the order of this table: phi_minus, grand_phi, gamma, beta.
// Both readers walk the table in that order, so they accept the labels in no other.
// Coefficients_du_pas derives its weights from the parameters and pas_de_temps, and has to run
// again when either changes.
const char* const kZhaiMots[4] = {"phi_minus=", "grand_phi=", "gamma=", "beta="};


// A label and its value, the value possibly glued to the label; false when the label is
// not the one expected (mot: what was read) or the value cannot be read.
bool ZhaiLireValeur(std::istream& ent, const std::string& attendu, std::string& mot, double& valeur)
{
  // If nothing is left to read, mot stays empty and the comparison fails, so the caller's message
  // shows an empty word.
  ent >> mot;
  if (mot.compare(0, attendu.size(), attendu) != 0)
    return false;
  // "gamma=0.5" arrives as one word: the text past the label's 6 characters, "0.5", is parsed on
  // its own, and mot is cut back to the bare label. With "gamma= 0.5" the sizes are equal and the
  // value comes from the stream.
  if (mot.size() > attendu.size())
  {
    std::istringstream colle(mot.substr(attendu.size()));
    colle >> valeur;
    mot = attendu;
    return !colle.fail();
  }
  ent >> valeur;
  return !ent.fail();
}
}  // namespace

AlgoriDynaExpli_zhai::AlgoriDynaExpli_zhai(const bool avec_typeDeCalcul,
                                           const std::list<EnumSousTypeCalcul>& soustype,
                                           const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriDynaExpli(dynamique_explicite_zhai, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
{
  // The defaults go in first, since the modes that print the template or do nothing read no
  // parameter. Reading is started from this body and not from the base constructor, where a
  // virtual call would not yet reach this class's lecture_Parametres.
  Defauts();
  Parametres_selon_mode(entreePrinc);
}

// Naming the base alone leaves this class's own members at their initial values. The copy's
// gamma_tmoinsdt is thus empty, which makes CalEquilibre size and zero it when there are dofs.
AlgoriDynaExpli_zhai::AlgoriDynaExpli_zhai(const AlgoriDynaExpli_zhai& algo) : AlgoriDynaExpli(algo) {}

void AlgoriDynaExpli_zhai::Defauts()
{
  paraTypeCalcul.Change_taille(4);
  paraTypeCalcul(1) = 0.5;
  paraTypeCalcul(2) = 0.5;
  paraTypeCalcul(3) = 0.5;
  paraTypeCalcul(4) = 1. / 12.;
}

Algori* AlgoriDynaExpli_zhai::New_idem(const Algori* algo) const
{
  // The static_cast below checks nothing at run time, so the type has to be compared before it.
  if (algo->TypeDeCalcul() != dynamique_explicite_zhai)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_ZHAI "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new AlgoriDynaExpli_zhai(*static_cast<const AlgoriDynaExpli_zhai*>(algo));
}

void AlgoriDynaExpli_zhai::SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const {}

void AlgoriDynaExpli_zhai::lecture_Parametres(UtilLecture& entreePrinc)
{
  paraTypeCalcul.Change_taille(4);
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_zhai);
  if (Entete_parametres(entreePrinc))
  {
    for (int i = 0; i < 4; ++i)
    {
      std::string mot;
      double valeur = 0.;
      *entreePrinc.flot_donnee >> mot >> valeur;
      // Label and value must be separate words here, unlike in the restart record: "gamma=0.5" is
      // read whole into mot and differs from "gamma=".
      if (mot != kZhaiMots[i] || entreePrinc.flot_donnee->fail())
      {
        std::cout << "\n erreur en lecture du parametre de l'algorithme explicite "
                  << "\n on attendait le mot : " << kZhaiMots[i] << " , au lieu de " << mot
                  << (ParaGlob::Francais() ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant()
                  << (ParaGlob::Francais() ? " ligne " : " line ") << entreePrinc.Numero_ligne_courante()
                  << " (les quatre parametres phi_minus= grand_phi= gamma= beta= sont donnes ensemble)"
                  << "\n AlgoriDynaExpli_zhai::lecture_Parametres( ... ";
        Sortie(1);
      }
      // The table of labels counts from 0 and paraTypeCalcul from 1.
      paraTypeCalcul(i + 1) = valeur;
    }
    // A general keyword further along the same line must stay readable for
    // Algori::lecture_Parametres, so the line is closed and the next one fetched only when there
    // is none.
    if (!lecture_parametres::ContientMotCleGlobal(entreePrinc))
    {
      entreePrinc.Fin_enregistrement(std::string(kZhaiMots[3]) + " et sa valeur");
      entreePrinc.NouvelleDonnee();
    }
  }
  else
    Defauts();
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriDynaExpli_zhai::Info_commande_parametres(UtilLecture& entreePrinc)
{
  if (entreePrinc.Commande_pointInfo() == nullptr)
    return;
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#---------------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associes au calcul explicite avec la modele de zhai |"
       << "\n#---------------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #  ........................................................."
       << "\n  # / facteur de pilotage phi_minus ,  grand_phi, gamma et beta   /"
       << "\n  #........................................................"
       << "\n        phi_minus= 0.5   grand_phi= 0.5 gamma= 0.5 beta= 0.083333";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

void AlgoriDynaExpli_zhai::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  if (cas == 2)
  {
    // the next step looks for new contacts over the change of positions of this one
    sort << " delta_X_max= " << delta_X.Max_val_abs() << " ";
    return;
  }
  if (cas != 1)
    return;
  // Each label is written as one word ending in "=", the form ZhaiLireValeur compares with. The
  // values come back rounded to the precision of the stream, which matters for a beta of 1/12.
  sort << "phi_minus= " << Phi_minus() << " "
       << "grand_phi= " << Grand_phi() << " "
       << "gamma= " << Gamma() << " "
       << "beta= " << Beta();
}

void AlgoriDynaExpli_zhai::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire)
{
  if (cas == 2)
  {
    // Cleared before anything is read, so that a distance from an earlier record cannot serve
    // again: Distance_de_recherche ignores a negative value.
    delta_X_max_repris = -1.;
    if (!lire)
      return;
    delta_X_max_repris = Lit_delta_X_max(ent);
    return;
  }
  if (cas != 1)
    return;
  if (!lire)
  {
    // The stream is not touched in this case; the defaults replace whatever the object held.
    Defauts();
    return;
  }
  paraTypeCalcul.Change_taille(4);
  const char* const attendus[4] = {"phi_minus= ", "grand_phi ", "gamma= ", "beta= "};
  for (int i = 0; i < 4; ++i)
  {
    std::string mot;
    double valeur = 0.;
    if (!ZhaiLireValeur(ent, kZhaiMots[i], mot, valeur))
    {
      std::cout << "\n erreur en lecture du parametre de l'algorithme explicite "
                << "\n on attendait le mot : " << attendus[i] << ", au lieu de " << mot
                << "\n AlgoriDynaExpli_zhai::Lecture_Base_info_Parametre( ... ";
      Sortie(1);
    }
    paraTypeCalcul(i + 1) = valeur;
  }
}

// ------------------------------------------------------------------ time step

double AlgoriDynaExpli_zhai::Pas_critique(double l) const
{
  // The tests run in order and the first match returns. The default pair 0.5, 0.5 reaches the
  // third and gives l * sqrt(1 / (4 * 0.5 - 1)) = l, the central-difference step; with grand_phi =
  // 1 it falls to about 0.577 l.
  const double pm = Phi_minus(), gp = Grand_phi();
  if (pm > 0.5 && pm > gp)
    return 0.5 * l * std::sqrt((2. * pm - 1.) / (pm - gp) / (2. * pm + 1.));
  if (pm > 0.5 && gp >= pm)
    return 0.5 * l * std::sqrt(2. / (2. * gp - pm));
  if (pm == 0.5 && gp >= 0.5)
    return l * std::sqrt(1. / (4. * gp - 1.));
  // Two bounds hold in this range and the smaller wins: phi_minus = 0.25 and grand_phi = 0.4 give
  // about 0.953 l and 0.791 l, so 0.791 l is returned.
  if (pm > 0. && pm < 0.5 && gp > pm && gp < pm + 0.25)
    return std::min(0.5 * l * std::sqrt(2. / (2. * gp - pm)), l * std::sqrt(1. / (4. * (gp - pm) + 1.)));
  if (pm > 0. && pm < 0.5 && gp >= pm + 0.25)
    return 0.5 * l * std::sqrt(2. / (2. * gp - pm));
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** attention les valeurs de phi et grand_phi sont tels que le pas critique"
              << "\n de temps de peut pas être determine, on retiend celui des differences centrees";
  return l;
}

void AlgoriDynaExpli_zhai::Coefficients_du_pas()
{
  AlgoriDynaExpli::Coefficients_du_pas();
  const double dt = pas_de_temps, dt2 = dt * dt;
  pas_de_temps_carre = dt2;
  // The weights of each pair differ by 0.5 dt2 here and by dt for the velocity. Equal
  // accelerations at t and t - dt therefore give the plain Taylor step, whatever the parameters.
  // With dt = 0.01 and the defaults, the position weights are 1e-4 and 5e-5, the velocity weights
  // 0.015 and 0.005.
  zhai_X_gamma_t = (0.5 + Grand_phi()) * dt2;
  zhai_X_gamma_tmoinsdt = dt2 * Grand_phi();
  zhai_V_gamma_t = (1. + Phi_minus()) * dt;
  zhai_V_gamma_tmoinsdt = dt * Phi_minus();
  newmark_V_gamma_tdt = dt * Gamma();
  newmark_V_gamma_t = (1. - Gamma()) * dt;
  newmark_X_gamma_t = (0.5 - Beta()) * dt2;
  newmark_X_gamma_tdt = dt2 * Beta();
}

bool AlgoriDynaExpli_zhai::Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas)
{
  if (relire_pas)
    pas_de_temps = pa.Deltat();
  if (cas != 1 && cas != 2)
  {
    std::cout << "\nErreur : valeur incorrecte du cas = " << cas << "\n"
              << "AlgoriDynaExpli_zhai::Gestion_pas_de_temps(... \n";
    Sortie(1);
  }
  // the bound of Zhai's scheme at both times, so that a shrinking mesh brings the step back
  // under it
  const double l = lesMail->Longueur_arrete_mini_sur_c(cas == 1 ? TEMPS_0 : TEMPS_t);
  // Regle_pas_critique stands on the left of the "or" so that it runs even when relire_pas is true
  // and already settles the result.
  return Regle_pas_critique(Pas_critique(l), cas, l) || relire_pas;
}
