// Restart records of an algorithm: one record of the restart file (header and the blocks
// of every manager) and the algorithm's own block.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "algorithms/Algori.h"
#include "algorithms/combined/AlgoriCombine.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "assembly/Assemblage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "output/Resultats.h"
#include "quantities/Grandeur_geometrie.h"

namespace
{
const char* const kDebutParaAlgo = "-----parametre_et_variables_particulieres_algo:";
const char* const kFinParaAlgo = "-----FIN_parametre_et_variables_particulieres_algo:";

// Current time of the calculation.
double TempsCourant()
{
  return ParaAlgoControle::Variables_de_temps().TempsCourant();
}

// Current time step.
double PasDeTempsCourant()
{
  const VariablesTemps* t = ParaGlob::Variables_de_temps();
  return t != nullptr ? t->IncreTempsCourant() : ParaAlgoControle::Variables_de_temps().IncreTempsCourant();
}

// Stops a counter on every way out of a scope.
class ArretComptage
{
 public:
  explicit ArretComptage(Temps_CPU_KVpp& t) : temps(t) {}
  ~ArretComptage() { temps.Arret_du_comptage(); }
  ArretComptage(const ArretComptage&) = delete;
  ArretComptage& operator=(const ArretComptage&) = delete;

 private:
  Temps_CPU_KVpp& temps;
};

// The increment being written to the restart file: its index entry is withdrawn unless
// every record of it has been written.
class IncrementEnCours
{
 public:
  explicit IncrementEnCours(UtilLecture& l) : lec(l) {}
  ~IncrementEnCours()
  {
    if (!valide)
      lec.Abandon_increment_base_info();
  }
  IncrementEnCours(const IncrementEnCours&) = delete;
  IncrementEnCours& operator=(const IncrementEnCours&) = delete;
  // Every record is written: the restart file is flushed and the index file rewritten.
  void Valide()
  {
    lec.Validation_increment_base_info();
    valide = true;
  }

 private:
  UtilLecture& lec;
  bool valide = false;
};

// Skips n lines (the rest of the current one counts as the first); the last one read.
std::string SauteLignes(std::istream& ent, int n)
{
  std::string ligne;
  for (int i = 0; i < n; ++i)
    std::getline(ent, ligne);
  return ligne;
}

// ---- the labels of a record read

// A label of the records: a word ending in '=' or ':' (letters, digits and '_' before).
bool Est_etiquette(const std::string& mot)
{
  if (mot.size() < 2 || (mot.back() != '=' && mot.back() != ':'))
    return false;
  if (!(std::isalpha(static_cast<unsigned char>(mot[0])) || mot[0] == '_'))
    return false;
  for (std::size_t i = 1; i + 1 < mot.size(); ++i)
    if (!(std::isalnum(static_cast<unsigned char>(mot[i])) || mot[i] == '_'))
      return false;
  return true;
}

std::vector<std::string> Etiquettes(const std::string& texte)
{
  std::vector<std::string> l;
  std::istringstream flot(texte);
  std::string mot;
  while (flot >> mot)
    if (Est_etiquette(mot))
      l.push_back(mot);
  return l;
}

// The words of a text, in order.
std::vector<std::string> Mots(const std::string& texte)
{
  std::vector<std::string> l;
  std::istringstream flot(texte);
  std::string mot;
  while (flot >> mot)
    l.push_back(mot);
  return l;
}

// A word that is a whole number (its digits are a value, not a keyword).
bool Est_nombre(const std::string& mot)
{
  const char* debut = mot.c_str();
  char* fin = nullptr;
  std::strtod(debut, &fin);
  return fin != debut && *fin == '\0';
}

// The text of the file nom between two positions.
std::string Texte_entre(const std::string& nom, std::streamoff debut, std::streamoff fin)
{
  std::ifstream f(nom);
  if (!f || fin <= debut)
    return std::string();
  f.seekg(debut);
  std::string texte(static_cast<std::size_t>(fin - debut), '\0');
  f.read(&texte[0], fin - debut);
  texte.resize(static_cast<std::size_t>(f.gcount()));
  return texte;
}

// The parts of a record read, each with the position where it starts, then the end; each
// part is written again from what it read: where both hold the same number of labels, a
// label read that is not the one written at its place is a misspelt keyword (a part whose
// layout depends on the state of the run, not on what it read, differs in its count and
// is not compared).
class EtiquettesRelues
{
 public:
  EtiquettesRelues(std::istream& e, const std::string& n) : ent(e), nom(n) {}
  // The part that starts at the current position.
  void Debut() { debut = Position(); }
  // The part read by lecture, then compared with its writing; a reading stopped inside
  // it names, when there is one, the first word that is not the one written at its place.
  void Partie(const std::function<void()>& lecture, const std::function<void(std::ostream&)>& ecrit, int incre)
  {
    Partie_si(lecture, ecrit, incre, [] { return true; });
  }
  // The same when comparer, asked once the part is read, answers true; else the part read
  // is left out of the comparisons.
  void Partie_si(const std::function<void()>& lecture, const std::function<void(std::ostream&)>& ecrit, int incre,
                 const std::function<bool()>& comparer)
  {
    try
    {
      lecture();
    }
    catch (ErrSortie&)
    {
      if (comparer())
        Nomme_premier_ecart(ecrit);
      throw;
    }
    if (comparer())
      Compare(ecrit, incre);
    else
      Debut();
  }
  // The part read since Debut, and its writing.
  void Compare(const std::function<void(std::ostream&)>& ecrit, int incre)
  {
    const std::streamoff fin = Position();
    std::ostringstream sort;
    ecrit(sort);
    const std::string texte_lu = Texte_entre(nom, debut, fin);
    const std::string texte_ecrit = sort.str();
    debut = fin;
    // Same number of words: each word that is not a number is a keyword or a value
    // written again as read, and must be the one written at its place.
    const std::vector<std::string> mots_lus = Mots(texte_lu);
    const std::vector<std::string> mots_ecrits = Mots(texte_ecrit);
    if (mots_lus.size() == mots_ecrits.size())
    {
      for (std::size_t i = 0; i < mots_lus.size(); ++i)
        if (mots_lus[i] != mots_ecrits[i] && !(Est_nombre(mots_lus[i]) && Est_nombre(mots_ecrits[i])))
          Refus(mots_ecrits[i], mots_lus[i], incre);
      return;
    }
    // Else the labels alone, where both hold the same number.
    const std::vector<std::string> lues = Etiquettes(texte_lu);
    const std::vector<std::string> ecrites = Etiquettes(texte_ecrit);
    if (lues.size() != ecrites.size())
      return;
    for (std::size_t i = 0; i < lues.size(); ++i)
      if (lues[i] != ecrites[i])
        Refus(ecrites[i], lues[i], incre);
  }

 private:
  void Nomme_premier_ecart(const std::function<void(std::ostream&)>& ecrit)
  {
    // only where the reading stopped on the word that differs: the words read before it
    // are then those written, and the word written at its place is the one expected
    if (!ent.good())
      return;
    const std::streamoff fin = Position();
    std::ostringstream sort;
    try
    {
      ecrit(sort);
    }
    catch (...)
    {
      return;  // what was read cannot be written again: nothing more to tell
    }
    const std::vector<std::string> lus = Mots(Texte_entre(nom, debut, fin));
    const std::vector<std::string> ecrits = Mots(sort.str());
    for (std::size_t i = 0; i < lus.size() && i < ecrits.size(); ++i)
      if (lus[i] != ecrits[i] && !(Est_nombre(lus[i]) && Est_nombre(ecrits[i])))
      {
        if (i + 1 == lus.size())
          std::cout << "\n on attendait le mot cle " << ecrits[i] << " et on a lu " << lus[i];
        return;
      }
  }
  void Refus(const std::string& attendu, const std::string& lu, int incre) const
  {
    std::cout << "\n erreur en lecture de " << nom << ", enregistrement de l'increment "
              << (incre >= 0 ? std::to_string(incre) : std::string("lu a la position courante"))
              << " : on attendait le mot cle " << attendu << " et on a lu " << lu
              << " : il ne peut etre relu par ce calcul" << std::endl;
    Sortie(1);
  }
  std::streamoff Position()
  {
    if (ent.good())
      return static_cast<std::streamoff>(ent.tellg());
    // at the end of the file
    std::ifstream f(nom, std::ios::ate);
    return f ? static_cast<std::streamoff>(f.tellg()) : debut;
  }
  std::istream& ent;
  const std::string nom;
  std::streamoff debut = 0;
};

// The contact part, when the record holds one: read into the contact manager when it is
// initialised, else passed over (a record read for post-processing).
void Lecture_part_contacts(std::istream& ent, LesMaillages* lesMaillages, LesContacts* lesContacts)
{
  if (!ent.good())
    return;  // at the end of the file: no part follows
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  const bool present = ent && (mot == "LesContacts:" || mot == "buf0_LesContacts");
  const bool fin = ent.eof();
  ent.clear();
  ent.seekg(debut);
  if (fin)
    ent.setstate(std::ios::eofbit);
  if (!present)
    return;
  if (lesContacts != nullptr && !lesContacts->Init_contact_pas_effectue())
  {
    lesContacts->Lec_base_info_LesContacts(ent, *lesMaillages, &LesMaillages::Noeud_LesMaille,
                                           &LesMaillages::Element_LesMaille);
    return;
  }
  // up to the contact timer, then its label and count
  while (ent >> mot && mot != "tps_rech_contact:")
    ;
  ent >> mot >> mot;
}
// Reads the label of an optional block of a record (defined below).
bool Bloc_present(std::istream& ent, const char* etiquette);
// Stops the reading when the next word is etiquette misspelt (else nothing is read).
void Refuse_mot_mal_ecrit(std::istream& ent, const char* etiquette);
}  // namespace


// ------------------------------------------------------------------ one record of the file


void Algori::Ecriture_base_info(int cas, LesMaillages* lesMaillages, LesReferences* lesReferences,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                LesLoisDeComp* lesLoisDeComp, DiversStockage* diversStockage,
                                Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                Resultats* resultats, OrdreVisu::EnumTypeIncre type_incre, int incre)
{
  tempsSauvegarde.Mise_en_route_du_comptage();
  const ArretComptage arret(tempsSauvegarde);
  const int prec = ParaGlob::NbdigdoCA();
  // the restart file is opened for writing only when a record is due
  std::ofstream* flot = nullptr;
  switch (cas)
  {
    case 1:
    {
      const double temps = TempsCourant();
      flot = entreePrinc->Sort_BI();
      std::ofstream& sort = *flot;
      entreePrinc->Enregistrement_position_increment_base_info(0);
      sort << "\n" << std::string(94, '=');
      sort << "\n    INCREMENT_DE_CHARGE_: " << 0 << "  intensite " << 0;
      sort.precision(prec);
      sort << " t= " << temps;
      sort.precision(prec);
      sort << " dt= " << PasDeTempsCourant();
      sort << "\n" << std::string(109, '=');
      tempsDerniereSauvegarde = temps;
      list_incre_temps_sauvegarder.push_front(Entier_et_Double(0, temps));
      break;
    }
    case 2:
    {
      const double temps = TempsCourant();
      const bool etat_actuel = pa.EtatSortieEtatActuelDansBI();
      if (temps == tempsDerniereSauvegarde && !etat_actuel)
        break;
      if (pa.SauvegardeAutorisee(incre, tempsDerniereSauvegarde, type_incre == OrdreVisu::DERNIER_INCRE) ||
          etat_actuel)
      {
        flot = entreePrinc->Sort_BI();
        std::ofstream& sort = *flot;
        entreePrinc->Enregistrement_position_increment_base_info(incre);
        sort << "\n" << std::string(109, '=');
        sort << "\n    INCREMENT_DE_CHARGE_: " << incre << "  intensite ";
        sort.precision(prec);
        sort << (charge != nullptr ? charge->IntensiteCharge() : 0.);
        sort.precision(prec);
        sort << " t= " << temps;
        sort.precision(prec);
        sort << " dt= " << PasDeTempsCourant();
        sort << "\n" << std::string(109, '=');
        tempsDerniereSauvegarde = temps;
        list_incre_temps_sauvegarder.push_front(Entier_et_Double(incre, temps));
        // a save asked from the interrupt menu is made once; SAUVEGARDE rules again after it
        if (etat_actuel)
          pa.ChangeSortieEtatActuelDansBI(false);
      }
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n";
      if ((permet_affichage == 0 && ParaGlob::NiveauImpression() > 0) || permet_affichage > 0)
        std::cout << "Algori::Ecriture_base_info(....)" << " cas= " << cas;
      tempsSauvegarde.Arret_du_comptage();
      tempsSortieFilCalcul.Arret_du_comptage();
      KV_ARRET("");
  }
  if (flot != nullptr)
  {
    IncrementEnCours increment(*entreePrinc);
    std::ofstream& sort = *flot;
    Ecriture_base_info(sort, cas);
    if (cas == 2)
    {
      Ecriture_forces_a_t(sort, *lesMaillages);
      Ecriture_variation_precedente(sort, *lesMaillages);
      Ecriture_etats_pas_precedent(sort, *lesMaillages);
      Ecriture_grandeurs_aux_noeuds(sort, *lesMaillages);
    }
    lesMaillages->Ecriture_base_info(sort, cas);
    lesReferences->Ecriture_base_info(sort, cas);
    lesCourbes1D->Ecriture_base_info(sort, cas);
    lesFonctionsnD->Ecriture_base_info(sort, cas);
    lesLoisDeComp->Ecriture_base_info(sort, cas);
    diversStockage->Ecriture_base_info(sort, cas);
    charge->Ecriture_base_info(sort, cas);
    lesCondLim->Ecriture_base_info(sort, cas);
    // the contact part, once the contact is initialised
    if (lesContacts != nullptr && !lesContacts->Init_contact_pas_effectue())
      lesContacts->Ecri_base_info_LesContacts(sort);
    // the result requests close every record
    if (resultats != nullptr) resultats->Ecri_result_base_info(sort, cas);
    increment.Valide();
  }
}

void Algori::Lecture_base_info(int cas, LesMaillages* lesMaillages, LesReferences* lesReferences,
                               LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                               LesLoisDeComp* lesLoisDeComp, DiversStockage* diversStockage,
                               Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                               Resultats* resultats, int incre)
{
  std::ifstream* ent = entreePrinc->Ent_BI();
  if (incre >= 0 && !entreePrinc->Positionnement_base_info(incre))
  {
    std::cout << "\n " << entreePrinc->Nom_BI() << " : l'increment " << incre
              << " n'est pas sauvegarde (increments sauvegardes : " << entreePrinc->Increments_sauvegardes() << ")\n";
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
  try
  {
    if (incre >= 0)
    {
      // the labels of the header, as the writer writes them
      std::istringstream flot(entreePrinc->Entete_base_info());
      std::string mot, valeur;
      flot >> mot >> valeur;
      for (const char* attendu : {"intensite", "t=", "dt="})
        if (!(flot >> mot >> valeur) || mot != attendu)
        {
          std::cout << "\n erreur en lecture de l'entete de l'enregistrement : on attendait le mot cle " << attendu
                    << " et on a lu " << mot;
          Sortie(1);
        }
      {
        std::istringstream v(valeur);
        double dt = -1.;
        pas_pris_de_reprise = v >> dt ? dt : -1.;
      }
      // and its lines of '=': the first record of a run is under a shorter one
      const std::string long_(109, '=');
      const std::pair<std::string, std::string>& lignes = entreePrinc->Separateurs_base_info();
      const std::string avant = incre == 0 && lignes.first != long_ ? std::string(94, '=') : long_;
      for (const auto& l : {std::make_pair(lignes.first, avant), std::make_pair(lignes.second, long_)})
        if (!l.first.empty() && l.first != l.second)
        {
          std::cout << "\n erreur en lecture de l'entete de l'enregistrement : on attendait le mot cle " << l.second
                    << " et on a lu " << l.first;
          Sortie(1);
        }
    }
    EtiquettesRelues relues(*ent, entreePrinc->Nom_BI());
    relues.Debut();
    // writing the algorithm's block notes the step of the command file: kept as it was; the
    // block of another calculation (known once read) is not compared: its labels are not
    // this one's
    relues.Partie_si([&] { Lecture_base_info(*ent, cas); },
                     [this, cas](std::ostream& s)
                     {
                       const double pas = pas_donne;
                       Ecriture_base_info(s, cas);
                       pas_donne = pas;
                     },
                     incre, [this] { return record_de_ce_type; });
    if (cas == 2)
    {
      // these blocks check their own keywords; what they hold depends on the state of the run
      Lecture_forces_a_t(*ent, *lesMaillages);
      Lecture_variation_precedente(*ent, *lesMaillages);
      Lecture_etats_pas_precedent(*ent, *lesMaillages);
      Lecture_grandeurs_aux_noeuds(*ent, *lesMaillages);
      // each of these blocks may be absent: a word that none of them nor the meshes' part
      // begins with is a misspelt keyword, not an absent block
      const char* const maillages = "****les_maillages:_nombre=";
      const std::streampos ici = ent->tellg();
      std::string mot;
      *ent >> mot;
      ent->clear();
      ent->seekg(ici);
      if (mot != maillages)
      {
        std::cout << "\n erreur en lecture de " << entreePrinc->Nom_BI() << ", enregistrement de l'increment "
                  << incre << " : on attendait le mot cle forces_a_t:, variation_increment_precedent:, "
                  << "etat_pas_precedent:, grandeurs_aux_noeuds: ou " << maillages << " et on a lu " << mot;
        Sortie(1);
      }
      relues.Debut();
    }
    relues.Partie([&] { lesMaillages->Lecture_base_info(*ent, cas); },
                  [lesMaillages, cas](std::ostream& s) { lesMaillages->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { lesReferences->Lecture_base_info(*ent, cas); },
                  [lesReferences, cas](std::ostream& s) { lesReferences->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { lesCourbes1D->Lecture_base_info(*ent, cas); },
                  [lesCourbes1D, cas](std::ostream& s) { lesCourbes1D->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { lesFonctionsnD->Lecture_base_info(*ent, cas); },
                  [lesFonctionsnD, cas](std::ostream& s) { lesFonctionsnD->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { lesLoisDeComp->Lecture_base_info(*ent, cas, *lesReferences, *lesCourbes1D, *lesFonctionsnD); },
                  [lesLoisDeComp, cas](std::ostream& s) { lesLoisDeComp->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { diversStockage->Lecture_base_info(*ent, cas); },
                  [diversStockage, cas](std::ostream& s) { diversStockage->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { charge->Lecture_base_info(*ent, cas, *lesReferences, *lesCourbes1D, *lesFonctionsnD); },
                  [charge, cas](std::ostream& s) { charge->Ecriture_base_info(s, cas); }, incre);
    relues.Partie([&] { lesCondLim->Lecture_base_info(*ent, cas, *lesReferences, *lesCourbes1D, *lesFonctionsnD); },
                  [lesCondLim, cas](std::ostream& s) { lesCondLim->Ecriture_base_info(s, cas); }, incre);
    Lecture_part_contacts(*ent, lesMaillages, lesContacts);
    if (lesContacts != nullptr && !lesContacts->Init_contact_pas_effectue())
      relues.Compare([lesContacts](std::ostream& s) { lesContacts->Ecri_base_info_LesContacts(s); }, incre);
    else
      relues.Debut();
    if (resultats != nullptr)
    {
      relues.Partie([&] { resultats->Lect_result_base_info(*ent, cas); },
                    [resultats, cas](std::ostream& s) { resultats->Ecri_result_base_info(s, cas); }, incre);
    }
  }
  catch (ErrSortie&)
  {
    // what was read is told above; the file and the record it belongs to
    std::cout << "\n " << entreePrinc->Nom_BI() << ", enregistrement de l'increment "
              << (incre >= 0 ? std::to_string(incre) : std::string("lu a la position courante"))
              << " : il ne peut etre relu par ce calcul" << std::endl;
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    throw;
  }
  if (ent->eof())
  {
    // the end of file leaves the stream without a position: reopen it and stand at the end
    entreePrinc->Fermeture_base_info();
    entreePrinc->Ouverture_base_info("lecture");
    ent = entreePrinc->Ent_BI();
    ent->clear();
    ent->seekg(0, std::ios::end);
  }
  debut_increment = ent->tellg();
  // the time just restored by the control parameters of the algorithm's block
  tempsDerniereSauvegarde = pa.Variables_de_temps_specifiques_algo().TempsCourant();
  // a read at the current position (post-processing) is no saved increment one could go
  // back to: only numbered reads enter the list
  if (incre >= 0)
    list_incre_temps_sauvegarder.push_front(Entier_et_Double(incre, tempsDerniereSauvegarde));
}

// ------------------------------------------------------------------ the algorithm's own block

void Algori::Ecriture_base_info(std::ostream& sort, int cas)
{
  const int prec = ParaGlob::NbdigdoCA();
  const std::string nom_type = Nom_TypeCalcul(typeCalcul);
  // the concrete algorithm's reals too are written at the computation precision
  sort.precision(prec);
  switch (cas)
  {
    case 1:
    {
      // the step of the command file, before the step control changes it
      pas_donne = pa.Deltat();
      sort << "\n -----parametre_et_variables_particulieres_algo: " << nom_type;
      Ecrit_Base_info_Parametre(sort, cas);
      sort << "\n -----FIN_parametre_et_variables_particulieres_algo: " << nom_type;
      sort << "\n mode_debug= " << mode_debug << " ";
      sort.precision(prec);
      sort << "\n " << (amortissement_cinetique ? 1 : 0);
      if (amortissement_cinetique)
      {
        sort << "  ---algorithme_avec_amortissement_cinetique--- "
             << "\n max_nb_decroit_pourRelaxDyn_ " << max_nb_decroit_pourRelaxDyn
             << "\n inter_nb_entre_relax_ " << inter_nb_entre_relax;
        if (!nom_fct_nD_inter_nb_entre_relax.empty())
          sort << " nom_fct_nD_inter_nb_entre_relax: " << nom_fct_nD_inter_nb_entre_relax;
        else
          sort << " pas_de_fct_nD_inter_nb_entre_relax ";
        sort << "\n taille_moyenne_glissante_ " << taille_moyenne_glissante
             << "\n test_fraction_energie_ " << test_fraction_energie
             << "\n coef_arret_pourRelaxDyn_ " << coef_arret_pourRelaxDyn
             << "\n coef_redemarrage_pourRelaxDyn_ " << coef_redemarrage_pourRelaxDyn
             << "\n max_deltaX_pourRelaxDyn_ " << max_deltaX_pourRelaxDyn
             << "\n nb_max_dX_OK_pourRelaxDyn_ " << nb_max_dX_OK_pourRelaxDyn
             << "\n nb_deb_testfin_pourRelaxDyn_ " << nb_deb_testfin_pourRelaxDyn
             << "\n nb_deb_test_amort_cinetique_ " << nb_deb_test_amort_cinetique;
      }
      else
        sort << " --pas_de_amortissement_cinetique--";
      if (type_calcul_visqu_critique != 0)
        sort << " type_calcul_visqu_critique= " << type_calcul_visqu_critique
             << " opt_cal_C_critique= " << opt_cal_C_critique << " f_= " << f_
             << " ampli_visco= " << ampli_visco << " ";
      else
        sort << "\n " << type_calcul_visqu_critique << " --pas_de_amortissement_visqueux_critique--";
      sort << "\n arret_a_equilibre_statique= " << arret_a_equilibre_statique;
      if (!nom_fct_nD_modulation_precision.empty())
        sort << "\n fct_nD_modulation_precision: " << nom_fct_nD_modulation_precision;
      else
        sort << "\n pas_de_fct_nD_de_modulation_precision ";
      Ecriture_energies_base_info(sort);
      pa.Ecriture_base_info_Para(sort, 1);
      sort.flush();
      break;
    }
    case 2:
    {
      sort << "\n temps_cpu_en_nanoseconde: ";
      // a sub-algorithm of a combined calculation writes the sums over every sub-algorithm
      if (ptalgocombi != nullptr)
        ptalgocombi->AutreSortieTempsCPU(sort, cas);
      else
      {
        sort << "\n tps_InitAlgo        " << tempsInitialisation
             << "\n tps_MiseAJourAlgo   " << tempsMiseAjourAlgo
             << "\n tps_CalEquilibre    " << tempsCalEquilibre
             << "\n tps_MatSmLoc        " << tempsRaidSmEner
             << "\n tps_SmLoc           " << tempsSecondMembreEnerg
             << "\n tps_ResSystLineaire " << tempsResolSystemLineaire
             << "\n tps_Sauvegarde      " << tempsSauvegarde
             << "\n tps_SortieFilCalcul " << tempsSortieFilCalcul
             << "\n tps_contactMatSmLoc " << tempsRaidSmEnerContact
             << "\n tps_contactSmLoc    " << tempsSecondMembreEnergContact
             << "\n tempsCalMasse       " << tempsCalMasse
             << "\n tempsCalViscoNum    " << tempsCalViscoNum;
      }
      sort << "\n tps_CL              " << temps_CL
           << "\n tps_CLL             " << temps_CLL
           << "\n tps_lois_comp       " << temps_lois_comportement
           << "\n tps_metrique_KSM    " << temps_metrique_K_SM
           << "\n tps_chargement      " << temps_chargement
           << "\n tps_rech_contact    " << temps_rech_contact;
      sort << "\n -----parametre_et_variables_particulieres_algo: " << nom_type;
      Ecrit_Base_info_Parametre(sort, cas);
      sort << " \n -----FIN_parametre_et_variables_particulieres_algo: " << nom_type;
      sort.precision(prec);
      if (fct_nD_modulation_precision != nullptr)
        sort << "\n modulation_precision: "
             << (*fct_nD_modulation_precision->Valeur_pour_variables_globales())(1);
      else
        sort << "\n modulation_precision: 0 ";
      Ecriture_energies_base_info(sort);
      // the step of the step control and its counters, for a restart that goes on as the
      // uninterrupted run (not the last step shortened onto the final time, which a run
      // extended past it would keep)
      sort.precision(17);
      sort << "\n pas_de_temps_en_cours= " << pa.Deltat_du_pilotage() << " DELTAt= " << pas_donne
           << " convergences= " << nombre_de_bonnes_convergences
           << " " << nombre_de_mauvaises_convergences << " " << phase_de_convergence;
      // the force scale of the converged increments, which the norm Residu/Reaction keeps
      sort << "\n echelle_forces_convergees: " << echelle_forces_convergees;
      // the contact's springs that lowered an explicit step so far: whichever scheme goes on
      if (w2_contact > 0. && !W2_contact_dans_son_bloc())
        sort << "\n w2_contact= " << w2_contact;
      sort.precision(prec);
      pa.Ecriture_base_info_Para(sort, 2);
      break;
    }
    default:
      break;
  }
}

void Algori::Ecriture_energies_base_info(std::ostream& sort) const
{
  sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n energies:_cin= " << E_cin_t << " int= " << E_int_t << " ext= " << E_ext_t
       << " balance= " << E_bilan;
  sort << "\n quantite_mouvement= " << q_mov_t;
  sort << "\n energie_elastique= " << energTotal.EnergieElastique()
       << " energie_plastique= " << energTotal.DissipationPlastique()
       << " energie_visqueuse= " << energTotal.DissipationVisqueuse();
  sort << "\n energie_contact_elastique= " << energFrottement.EnergieElastique()
       << " energie_frot_plastique= " << energFrottement.DissipationPlastique()
       << " energie_frot_visqueuse= " << energFrottement.DissipationVisqueuse();
  sort << "\n energie_Penalisation_contact= " << energPenalisation;
  sort << "\n puissances:_acc= " << P_acc_t << " int= " << P_int_t << " ext= " << P_ext_t
       << " balance= " << bilan_P_t;
  sort << "\n E_visco_numerique_t= " << E_visco_numerique_t;
  sort << "\n E_bulk= " << E_bulk << " P_bulk= " << P_bulk;
}

void Algori::Lecture_base_info(std::istream& ent, int cas)
{
  std::string toto;
  switch (cas)
  {
    case 1:
    {
      ent >> toto;
      std::string nom_type;  // type name already read with the opening keyword
      if (toto == "offset_algo")
      {
        // the last line skipped holds the opening keyword and, after it, the type name
        std::istringstream ligne(SauteLignes(ent, 6));
        toto.clear();
        ligne >> toto >> nom_type;
      }
      Lecture_parametres_specifiques_base_info(ent, cas, toto, nom_type);
      ent >> toto >> mode_debug;
      int amort = 0;
      ent >> amort >> toto;
      amortissement_cinetique = (amort != 0);
      if (amortissement_cinetique)
      {
        ent >> toto >> max_nb_decroit_pourRelaxDyn >> toto >> inter_nb_entre_relax >> toto;
        if (toto == "nom_fct_nD_inter_nb_entre_relax:")
          ent >> nom_fct_nD_inter_nb_entre_relax;
        else
          nom_fct_nD_inter_nb_entre_relax.clear();
        ent >> toto >> taille_moyenne_glissante >> toto >> test_fraction_energie >> toto >>
            coef_arret_pourRelaxDyn >> toto >> coef_redemarrage_pourRelaxDyn >> toto >>
            max_deltaX_pourRelaxDyn >> toto >> nb_max_dX_OK_pourRelaxDyn >> toto >>
            nb_deb_testfin_pourRelaxDyn >> toto >> nb_deb_test_amort_cinetique;
      }
      ent >> toto;
      if (toto == "type_calcul_visqu_critique=")
        ent >> type_calcul_visqu_critique >> toto >> opt_cal_C_critique >> toto >> f_ >> toto >> ampli_visco;
      else
      {
        type_calcul_visqu_critique = 0;
        ent >> toto;
      }
      ent >> toto >> arret_a_equilibre_statique;
      if (arret_a_equilibre_statique != 0 &&
          (type_calcul_visqu_critique != 0 || pa.Amort_visco_artificielle() != 0))
      {
        if (vglob_stat == nullptr)
          vglob_stat = new Vecteur();
      }
      else if (vglob_stat != nullptr)
      {
        delete vglob_stat;
        vglob_stat = nullptr;
      }
      ent >> toto;
      if (toto == "fct_nD_modulation_precision:")
        ent >> nom_fct_nD_modulation_precision;
      ent >> toto;
      Lecture_energies_base_info(ent);
      pa.Lecture_base_info_Para(ent, 1);
      break;
    }
    case 2:
    {
      ent >> toto;
      const bool offset = (toto == "offset_algo");
      if (offset)
        SauteLignes(ent, 6);
      ent >> toto >> tempsInitialisation >> toto >> tempsMiseAjourAlgo >> toto >> tempsCalEquilibre >> toto >>
          tempsRaidSmEner >> toto >> tempsSecondMembreEnerg >> toto >> tempsResolSystemLineaire >> toto >>
          tempsSauvegarde >> toto >> tempsSortieFilCalcul >> toto >> tempsRaidSmEnerContact >> toto >>
          tempsSecondMembreEnergContact >> toto >> tempsCalMasse >> toto >> tempsCalViscoNum;
      ent >> toto >> temps_CL >> toto >> temps_CLL >> toto >> temps_lois_comportement >> toto >>
          temps_metrique_K_SM >> toto >> temps_chargement >> toto >> temps_rech_contact;
      if (offset)
        SauteLignes(ent, 13);
      ent >> toto;
      Lecture_parametres_specifiques_base_info(ent, cas, toto);
      double modulation = 0.;
      ent >> toto >> modulation;
      ent >> toto;
      if (toto != "energies:_cin=")
      {
        std::cout << "\n erreur en entree de l'energie cinetique, chaine lue: " << toto;
        tempsInitialisation.Arret_du_comptage();
        tempsMiseAjourAlgo.Arret_du_comptage();
        KV_ARRET("");
      }
      // in a combined calculation, those of the whole run, whichever sub-algorithm wrote them
      Lecture_energies_base_info(ent);
      // the step state, absent from older records
      pas_de_reprise = -1.;
      ent >> std::ws;
      if (ent.peek() == 'p')
      {
        double pas = -1.;
        ent >> toto;
        if (toto == "pas_de_temps_en_cours=")
          ent >> pas >> toto >> pas_donne_de_reprise >> toto >> convergences_de_reprise[0] >>
              convergences_de_reprise[1] >> convergences_de_reprise[2];
        if (!ent || toto != "convergences=" || !(pas > 0.))
        {
          std::cout << "\n erreur en lecture du pas de temps en cours, chaine lue: " << toto;
          tempsInitialisation.Arret_du_comptage();
          tempsMiseAjourAlgo.Arret_du_comptage();
          KV_ARRET("");
        }
        // a step forced from the command file prevails over the one read
        if (!pa.Force_deltat_du_point_info() && !Etat_propre_garde())
          pas_de_reprise = pas;
      }
      // absent from older records: the scale then starts again from the restart
      Refuse_mot_mal_ecrit(ent, "echelle_forces_convergees:");
      if (Bloc_present(ent, "echelle_forces_convergees:"))
      {
        double e = 0.;
        ent >> e;
        if (!ent || !std::isfinite(e) || e < 0.)
        {
          std::cout << "\n erreur en lecture de l'echelle des forces des increments converges";
          tempsInitialisation.Arret_du_comptage();
          tempsMiseAjourAlgo.Arret_du_comptage();
          KV_ARRET("");
        }
        if (!Etat_propre_garde())
          echelle_forces_convergees = e;
      }
      // absent without contact, and from older records
      Refuse_mot_mal_ecrit(ent, "w2_contact=");
      if (Bloc_present(ent, "w2_contact="))
      {
        double w2 = 0.;
        ent >> w2;
        if (!ent || !std::isfinite(w2) || w2 < 0.)
        {
          std::cout << "\n erreur en lecture de la raideur de contact du pas critique (w2_contact=)";
          tempsInitialisation.Arret_du_comptage();
          tempsMiseAjourAlgo.Arret_du_comptage();
          KV_ARRET("");
        }
        // the contact elements are every scheme's: the largest is kept
        w2_contact = std::max(w2_contact, w2);
      }
      pa.Lecture_base_info_Para(ent, 2);
      break;
    }
    default:
      break;
  }
}

namespace
{
// Components of a force at a node: the position unknowns.
int Composantes_de_force()
{
  return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
}

// The nodes whose positions are in service, with their place in the assembly cas, when m
// components from there fit in a vector of size taille; by mesh and node number.
std::list<std::pair<const Noeud*, int>> Noeuds_des_positions(const LesMaillages& lesMail, int cas, int m, int taille)
{
  std::list<std::pair<const Noeud*, int>> noeuds;
  for (int i = 1; i <= lesMail.NbMaillage(); ++i)
    for (int j = 1; j <= lesMail.Nombre_noeud(i); ++j)
    {
      const Noeud& noe = lesMail.Noeud_LesMaille(i, j);
      if (!(noe.Existe_ici(X1) && noe.En_service(X1)))
        continue;
      const int s = noe.PosiAssemb(cas);
      if (s >= 0 && s + m <= taille)
        noeuds.emplace_back(&noe, s);
    }
  return noeuds;
}

// Reads the label of an optional block of a record; when it is another word (an older
// record), the stream is put back and the answer is false.
void Refuse_mot_mal_ecrit(std::istream& ent, const char* etiquette)
{
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  const bool faute = ent && mot != etiquette && Mot_mal_ecrit(mot, etiquette);
  ent.clear();
  ent.seekg(debut);
  KV_VERIF(!faute, "\n erreur en lecture : on attendait le mot cle " << etiquette << " et on a lu " << mot);
}

bool Bloc_present(std::istream& ent, const char* etiquette)
{
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  if (ent && mot == etiquette)
    return true;
  ent.clear();
  ent.seekg(debut);
  return false;
}

long Nombre_total_noeuds(const LesMaillages& lesMail)
{
  long total = 0;
  for (int i = 1; i <= lesMail.NbMaillage(); ++i) total += lesMail.Nombre_noeud(i);
  return total;
}

// Tells, after a reading error, that a record of more nodes than the meshes hold is not one
// of these meshes.
void Message_autre_maillage(long n, const LesMaillages& lesMail)
{
  const long total = Nombre_total_noeuds(lesMail);
  if (n > total)
    std::cout << "\n l'enregistrement porte sur " << n << " noeuds alors que les maillages du calcul en ont "
              << total << " : le fichier de redemarrage n'est pas celui de ces maillages";
}

// Reads a node's mesh and node numbers; the node, or null when they name none.
Noeud* Lecture_noeud(std::istream& ent, const LesMaillages& lesMail)
{
  long i = 0, j = 0;
  ent >> i >> j;
  if (!ent || i < 1 || i > lesMail.NbMaillage() || j < 1 || j > lesMail.Nombre_noeud(static_cast<int>(i)))
    return nullptr;
  return &lesMail.Noeud_LesMaille(static_cast<int>(i), static_cast<int>(j));
}

// Writes, after a block's header, a line per node: its mesh and node numbers, then the m
// components of v from its place s.
void Ecriture_vecteurs_aux_noeuds(std::ostream& sort, const std::list<std::pair<const Noeud*, int>>& noeuds,
                                  const Vecteur& v, int m)
{
  for (const auto& [noe, s] : noeuds)
  {
    sort << "\n " << noe->Num_Mail() << " " << noe->Num_noeud();
    for (int k = 1; k <= m; ++k) sort << " " << v(s + k);
  }
}

// Reads, after their header "n m" (already read from ent), n lines of a node and m finite
// reals into valeurs; false at the first fault, the header's included.
bool Lecture_vecteurs_aux_noeuds(std::istream& ent, const LesMaillages& lesMail, long n, long m,
                                 std::list<std::pair<Noeud*, Vecteur>>& valeurs)
{
  if (!ent || n < 0 || n > Nombre_total_noeuds(lesMail) || m != Composantes_de_force())
    return false;
  for (long e = 0; e < n; ++e)
  {
    Noeud* noe = Lecture_noeud(ent, lesMail);
    if (noe == nullptr)
      return false;
    Vecteur v(static_cast<int>(m));
    for (int k = 1; k <= v.Taille(); ++k) ent >> v(k);
    if (!ent)
      return false;
    for (int k = 1; k <= v.Taille(); ++k)
      if (!std::isfinite(v(k)))
        return false;
    valeurs.emplace_back(noe, v);
  }
  return true;
}
}  // namespace

void Algori::Ecriture_forces_a_t(std::ostream& sort, const LesMaillages& lesMail) const
{
  // the nodes holding positions in the assembly of the forces, by mesh and node number
  const int m = Composantes_de_force();
  std::list<std::pair<const Noeud*, int>> noeuds;
  if (assemblage_principal != nullptr && F_int_t.Taille() != 0 && F_ext_t.Taille() == F_int_t.Taille())
    noeuds = Noeuds_des_positions(lesMail, assemblage_principal->Nb_cas_assemb().n, m, F_int_t.Taille());
  sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n forces_a_t: " << noeuds.size() << " " << m;
  for (const auto& [noe, s] : noeuds)
  {
    sort << "\n " << noe->Num_Mail() << " " << noe->Num_noeud();
    for (int k = 1; k <= m; ++k) sort << " " << F_int_t(s + k);
    for (int k = 1; k <= m; ++k) sort << " " << F_ext_t(s + k);
  }
}

void Algori::Lecture_forces_a_t(std::istream& ent, const LesMaillages& lesMail)
{
  forces_t_de_reprise.clear();
  // absent from older records
  if (!Bloc_present(ent, "forces_a_t:"))
    return;
  long n = -1, m = -1;
  ent >> n >> m;
  bool bon = ent && n >= 0 && n <= Nombre_total_noeuds(lesMail) && m == Composantes_de_force();
  for (long e = 0; e < n && bon; ++e)
  {
    Noeud* noe = Lecture_noeud(ent, lesMail);
    bon = noe != nullptr;
    if (!bon)
      break;
    Vecteur f(static_cast<int>(2 * m));
    for (int k = 1; k <= f.Taille(); ++k) ent >> f(k);
    bon = static_cast<bool>(ent);
    if (bon)
      forces_t_de_reprise.emplace_back(noe, f);
  }
  if (!bon)
  {
    forces_t_de_reprise.clear();
    std::cout << "\n erreur en lecture des forces a t de l'enregistrement (" << n << " noeuds, " << m
              << " composantes)";
    Message_autre_maillage(n, lesMail);
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
}

namespace {
// The quantities of t0 are computed again at the start of every run.
bool Grandeur_de_t0(const TypeQuelconque& q)
{
  const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
  return e == NN_SURF_t0 || e == N_FRONT_t0;
}

// The point of a quantity that is a point of a plain kind (normals, positions, forces),
// written in short; nullptr for another one, written with its creation text.
const Coordonnee* Point_de(const TypeQuelconque& q)
{
  if (!(q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(q.EnuTypeQuelconque().EnumTQ())))
    return nullptr;
  const auto* g = dynamic_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee());
  return g != nullptr ? &g->ConteneurCoordonnee_const() : nullptr;
}
}  // namespace

void Algori::Ecriture_grandeurs_aux_noeuds(std::ostream& sort, const LesMaillages& lesMail) const
{
  std::ostringstream lignes;
  lignes.precision(17);
  long n = 0;
  for (int i = 1; i <= lesMail.NbMaillage(); ++i)
    for (int j = 1; j <= lesMail.Nombre_noeud(i); ++j)
    {
      const Noeud& noe = lesMail.Noeud_LesMaille(i, j);
      const List_io<TypeQuelconque> quels = noe.Les_TypeQuelconque(true);
      int k = 0;
      for (const TypeQuelconque& q : quels)
        if (!Grandeur_de_t0(q)) ++k;
      if (k == 0)
        continue;
      ++n;
      lignes << "\n " << i << " " << j << " " << k;
      for (const TypeQuelconque& q : quels)
      {
        if (Grandeur_de_t0(q))
          continue;
        if (const Coordonnee* c = Point_de(q))
        {
          lignes << " C " << NomTypeQuelconque(q.EnuTypeQuelconque().EnumTQ()) << " " << c->Dimension();
          for (int d = 1; d <= c->Dimension(); ++d) lignes << " " << (*c)(d);
        }
        else
        {
          lignes << " G ";
          q.Ecriture_avec_creation(lignes);
        }
      }
    }
  sort << "\n grandeurs_aux_noeuds: " << n << lignes.str();
  sort.precision(ParaGlob::NbdigdoCA());
}

void Algori::Lecture_grandeurs_aux_noeuds(std::istream& ent, const LesMaillages& lesMail)
{
  grandeurs_de_reprise.clear();
  // absent from older records
  if (!Bloc_present(ent, "grandeurs_aux_noeuds:"))
    return;
  long n = -1;
  ent >> n;
  bool bon = ent && n >= 0 && n <= Nombre_total_noeuds(lesMail);
  for (long e = 0; e < n && bon; ++e)
  {
    Noeud* noe = Lecture_noeud(ent, lesMail);
    int k = -1;
    ent >> k;
    bon = noe != nullptr && ent && k >= 0 && k <= TypeQuelconque_enum_etendu::NBmax_TypeQuelconque_enum_etendue();
    GrandeursLues lues;
    lues.noeud = noe;
    for (int q = 0; q < k && bon; ++q)
    {
      std::string forme, nom;
      ent >> forme;
      if (forme == "C")
      {
        int d = -1;
        ent >> nom;
        if (ent && !Existe_typeQuelconque(nom))
          std::cout << "\n on attendait le mot cle d'une grandeur aux noeuds et on a lu " << nom;
        ent >> d;
        bon = ent && d >= 1 && d <= 3 && Existe_typeQuelconque(nom);
        if (!bon)
          break;
        Coordonnee c(d);
        for (int m = 1; m <= d; ++m) ent >> c(m);
        bon = static_cast<bool>(ent);
        lues.points.emplace_back(Id_nomTypeQuelconque(nom), c);
      }
      else if (forme == "G")
      {
        TypeQuelconque lu;
        lu.Lecture_avec_creation(ent);
        bon = static_cast<bool>(ent);
        lues.autres.push_back(lu);
      }
      else
      {
        std::cout << "\n on attendait le mot cle C ou G et on a lu " << forme;
        bon = false;
      }
    }
    if (bon)
      grandeurs_de_reprise.push_back(lues);
  }
  if (!bon)
  {
    grandeurs_de_reprise.clear();
    std::cout << "\n erreur en lecture des grandeurs aux noeuds de l'enregistrement (" << n << " noeuds)";
    Message_autre_maillage(n, lesMail);
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
}

void Algori::Reprise_grandeurs_aux_noeuds()
{
  for (GrandeursLues& lues : grandeurs_de_reprise)
  {
    Noeud* noe = lues.noeud;
    // a point the node holds takes the value read (the node attaches its quantities as the
    // run does, before this)
    for (const auto& [e, c] : lues.points)
    {
      const TypeQuelconque_enum_etendu enu(e);
      if (!noe->Existe_ici(enu))
        continue;
      auto* g = dynamic_cast<Grandeur_coordonnee*>(noe->ModifGrandeur_quelconque(enu).Grandeur_pointee());
      if (g != nullptr && g->ConteneurCoordonnee().Dimension() == c.Dimension())
        g->ConteneurCoordonnee() = c;
    }
    for (const TypeQuelconque& q : lues.autres)
    {
      if (noe->Existe_ici(q.EnuTypeQuelconque()))
        noe->ModifGrandeur_quelconque(q.EnuTypeQuelconque()) = q;
      else
        noe->AjoutUnTypeQuelconque(q);
    }
  }
  grandeurs_de_reprise.clear();
}

void Algori::Ecriture_variation_precedente(std::ostream& sort, const LesMaillages& lesMail)
{
  const Vecteur* v = Variation_increment_precedent();
  if (v == nullptr)
    return;
  const int m = Composantes_de_force();
  std::list<std::pair<const Noeud*, int>> noeuds;
  if (assemblage_principal != nullptr && delta_t_precedent > 0.)
    noeuds = Noeuds_des_positions(lesMail, assemblage_principal->Nb_cas_assemb().n, m, v->Taille());
  // every digit, so that the restarted run starts its first increment where the
  // uninterrupted run does
  sort.precision(17);
  sort << "\n variation_increment_precedent: " << (noeuds.empty() ? -1. : delta_t_precedent) << " "
       << noeuds.size() << " " << m;
  Ecriture_vecteurs_aux_noeuds(sort, noeuds, *v, m);
  sort.precision(ParaGlob::NbdigdoCA());
}

void Algori::Lecture_variation_precedente(std::istream& ent, const LesMaillages& lesMail)
{
  variation_de_reprise.clear();
  dt_variation_de_reprise = -1.;
  // absent from older records
  if (!Bloc_present(ent, "variation_increment_precedent:"))
    return;
  double dt = -1.;
  long n = -1, m = -1;
  ent >> dt >> n >> m;
  const bool bon = std::isfinite(dt) && (n == 0 || dt > 0.) &&
                   Lecture_vecteurs_aux_noeuds(ent, lesMail, n, m, variation_de_reprise);
  if (!bon)
  {
    variation_de_reprise.clear();
    std::cout << "\n erreur en lecture de la variation de l'increment precedent de l'enregistrement (" << n
              << " noeuds, " << m << " composantes)";
    Message_autre_maillage(n, lesMail);
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
  dt_variation_de_reprise = n > 0 ? dt : -1.;
}

namespace
{
// Per-node values read from a record put at each node's place in today's numbering of the
// assembly cas; the other entries of v are 0.
void Aux_positions_des_noeuds(const std::list<std::pair<Noeud*, Vecteur>>& valeurs, int cas, Vecteur& v)
{
  v.Zero();
  for (const auto& [noe, d] : valeurs)
  {
    if (!(noe->Existe_ici(X1) && noe->En_service(X1)))
      continue;
    const int s = noe->PosiAssemb(cas);
    if (s < 0 || s + d.Taille() > v.Taille())
      continue;
    for (int k = 1; k <= d.Taille(); ++k) v(s + k) = d(k);
  }
}

// The entries of v_source (numbering cas_source, m per node) at each node's place in the
// numbering cas of v.
void Reprend_aux_noeuds(const LesMaillages& lesMail, int m, int cas_source, const Vecteur& v_source, int cas,
                        Vecteur& v)
{
  std::list<std::pair<Noeud*, Vecteur>> valeurs;
  for (const auto& [noe, s] : Noeuds_des_positions(lesMail, cas_source, m, v_source.Taille()))
  {
    Vecteur d(m);
    for (int k = 1; k <= m; ++k) d(k) = v_source(s + k);
    valeurs.emplace_back(const_cast<Noeud*>(noe), d);
  }
  Aux_positions_des_noeuds(valeurs, cas, v);
}
}  // namespace


bool Algori::Reprise_variation_precedente()
{
  Vecteur* v = Variation_increment_precedent();
  const double dt = dt_variation_de_reprise;
  dt_variation_de_reprise = -1.;
  if (v == nullptr || assemblage_principal == nullptr || dt <= 0.)
  {
    variation_de_reprise.clear();
    return false;
  }
  // at the nodes' positions of today's numbering
  const int cas = assemblage_principal->Nb_cas_assemb().n;
  Aux_positions_des_noeuds(variation_de_reprise, cas, *v);
  variation_de_reprise.clear();
  delta_t_precedent = dt;
  return true;
}

void Algori::Ecriture_etats_pas_precedent(std::ostream& sort, const LesMaillages& lesMail)
{
  if (assemblage_principal == nullptr)
    return;
  const int m = Composantes_de_force();
  for (const auto& [nom, v] : Etats_pas_precedent(true))
  {
    const std::list<std::pair<const Noeud*, int>> noeuds =
        Noeuds_des_positions(lesMail, assemblage_principal->Nb_cas_assemb().n, m, v->Taille());
    sort.precision(17);
    sort << "\n etat_pas_precedent: " << nom << " " << noeuds.size() << " " << m;
    Ecriture_vecteurs_aux_noeuds(sort, noeuds, *v, m);
  }
  // for a scheme of another kind restarting from the record
  Vecteur ecart;
  if (Ecart_vitesse_etat_t(ecart) && ecart.Taille() == X_t.Taille())
  {
    const std::list<std::pair<const Noeud*, int>> noeuds =
        Noeuds_des_positions(lesMail, assemblage_principal->Nb_cas_assemb().n, m, ecart.Taille());
    sort.precision(17);
    sort << "\n etat_pas_precedent: ecart_vitesse " << noeuds.size() << " " << m;
    Ecriture_vecteurs_aux_noeuds(sort, noeuds, ecart, m);
  }
  sort.precision(ParaGlob::NbdigdoCA());
}

void Algori::Lecture_etats_pas_precedent(std::istream& ent, const LesMaillages& lesMail)
{
  etats_pas_de_reprise.clear();
  // absent from older records and from those of the schemes that carry nothing
  while (Bloc_present(ent, "etat_pas_precedent:"))
  {
    std::string nom;
    long n = -1, m = -1;
    ent >> nom >> n >> m;
    // the names some calculation writes: a record of another still reads, a word misread
    // does not pass for a state
    static const char* const connus[] = {"residu_hht_t", "accelerations_ecrites", "forces_contact_t", "gamma_t",
                                         "gamma_tmoinsdt", "moy_gamma", "somme_gamma", "X_forces", "delta_X",
                                         "X_tdt", "ecart_energies", "ecart_vitesse"};
    if (std::find(std::begin(connus), std::end(connus), nom) == std::end(connus))
    {
      etats_pas_de_reprise.clear();
      std::cout << "\n erreur en lecture de l'enregistrement : etat du pas precedent inconnu : " << nom
                << " (apres etat_pas_precedent:)";
      tempsInitialisation.Arret_du_comptage();
      tempsMiseAjourAlgo.Arret_du_comptage();
      KV_ARRET("");
    }
    std::list<std::pair<Noeud*, Vecteur>> valeurs;
    const bool bon = Lecture_vecteurs_aux_noeuds(ent, lesMail, n, m, valeurs);
    if (!bon)
    {
      etats_pas_de_reprise.clear();
      std::cout << "\n erreur en lecture de l'etat du pas precedent " << nom << " de l'enregistrement (" << n
                << " noeuds, " << m << " composantes)";
      Message_autre_maillage(n, lesMail);
      tempsInitialisation.Arret_du_comptage();
      tempsMiseAjourAlgo.Arret_du_comptage();
      KV_ARRET("");
    }
    etats_pas_de_reprise.emplace_back(nom, std::move(valeurs));
  }
  // a balance behind the state at t, in the record of another calculation: whoever goes on
  // from it counts the work of that change
  ecart_energies_lu.clear();
  if (!record_de_ce_type)
    for (auto& [nom, valeurs] : etats_pas_de_reprise)
      if (nom == "ecart_energies")
        ecart_energies_lu = valeurs;
  accelerations_a_equilibrer = !ecart_energies_lu.empty();
  // the state of another sub-algorithm of a combined calculation is not this one's, but for
  // what means the same in every scheme (see Reprend_etats_communs)
  if (Etat_propre_garde())
    etats_pas_de_reprise.remove_if([](const auto& etat) { return !Etat_commun(etat.first); });
}

std::vector<std::string> Algori::Reprise_etats_pas_precedent()
{
  std::vector<std::string> repris;
  // the state of a scheme of another kind: its change of velocities with it
  vitesses_d_un_autre = !record_de_ce_type;
  ecart_vitesse_repris.Change_taille(0);
  if (assemblage_principal != nullptr)
  {
    // at the nodes' positions of today's numbering
    const int cas = assemblage_principal->Nb_cas_assemb().n;
    for (const auto& [nom, v] : Etats_pas_precedent(false))
      for (const auto& [nom_lu, valeurs] : etats_pas_de_reprise)
      {
        if (nom_lu != nom)
          continue;
        Aux_positions_des_noeuds(valeurs, cas, *v);
        repris.push_back(nom);
      }
    if (vitesses_d_un_autre)
      for (const auto& [nom_lu, valeurs] : etats_pas_de_reprise)
        if (nom_lu == "ecart_vitesse")
        {
          ecart_vitesse_repris.Change_taille(X_t.Taille());
          Aux_positions_des_noeuds(valeurs, cas, ecart_vitesse_repris);
        }
  }
  etats_pas_de_reprise.clear();
  // a record without them (older, or of a scheme that had none): none held
  if (std::find(repris.begin(), repris.end(), "gamma_tmoinsdt") == repris.end())
    accelerations_pas_precedent.Change_taille(0);
  Depart_accelerations_equilibre(repris);
  return repris;
}

void Algori::Etat_accelerations_equilibre_reprises(Etats_pas& etats, bool a_ecrire)
{
  const int n = X_t.Taille();
  if (n == 0 || (a_ecrire && !depart_accelerations_equilibre))
    return;
  if (!a_ecrire && accelerations_equilibre_reprises.Taille() != n)
    accelerations_equilibre_reprises.Change_taille(n);
  if (accelerations_equilibre_reprises.Taille() == n)
    etats.emplace_back("gamma_t", &accelerations_equilibre_reprises);
}

void Algori::Depart_accelerations_equilibre(const std::vector<std::string>& noms)
{
  depart_accelerations_equilibre = accelerations_equilibre_reprises.Taille() == X_t.Taille() && X_t.Taille() > 0
                                   && std::find(noms.begin(), noms.end(), "gamma_t") != noms.end();
  if (!depart_accelerations_equilibre)
    accelerations_equilibre_reprises.Change_taille(0);
}

void Algori::Fin_depart_accelerations_equilibre()
{
  if (!depart_accelerations_equilibre)
    return;
  depart_accelerations_equilibre = false;
  accelerations_pas_precedent = accelerations_equilibre_reprises;
  accelerations_equilibre_reprises.Change_taille(0);
}

void Algori::Garde_accelerations_pas_precedent(LesMaillages* lesMail, const Nb_assemb& cas)
{
  if (accelerations_pas_precedent.Taille() != X_t.Taille())
    accelerations_pas_precedent.Change_taille(X_t.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, accelerations_pas_precedent, GAMMA1, cas);
}

void Algori::Etat_accelerations_pas_precedent(Etats_pas& etats, bool a_ecrire)
{
  const int n = X_t.Taille();
  if (n == 0)
    return;
  if (!a_ecrire && accelerations_pas_precedent.Taille() != n)
    accelerations_pas_precedent.Change_taille(n);
  if (accelerations_pas_precedent.Taille() == n)
    etats.emplace_back("gamma_tmoinsdt", &accelerations_pas_precedent);
}

void Algori::Reprend_etats_pas_precedent(Algori& source, const LesMaillages& lesMail)
{
  // those of a step before of its own are no longer of the state at t
  accelerations_pas_precedent.Change_taille(0);
  Fin_vitesses_d_un_autre();
  depart_accelerations_equilibre = false;
  accelerations_equilibre_reprises.Change_taille(0);
  if (assemblage_principal == nullptr || source.assemblage_principal == nullptr)
    return;
  const int m = Composantes_de_force();
  const int cas_source = source.assemblage_principal->Nb_cas_assemb().n;
  const int cas = assemblage_principal->Nb_cas_assemb().n;
  // taken node by node from the source's positions
  auto reprend = [&](const Vecteur& v_source, Vecteur& v) {
    Reprend_aux_noeuds(lesMail, m, cas_source, v_source, cas, v);
  };
  Vecteur* variation = Variation_increment_precedent();
  const Vecteur* variation_source = source.Variation_increment_precedent();
  icharge_variation = -1;
  if (variation != nullptr && variation_source != nullptr && source.icharge_variation >= 1)
  {
    reprend(*variation_source, *variation);
    delta_t_precedent = source.delta_t_precedent;
    icharge_variation = source.icharge_variation;
  }
  Reprend_pas_precedent(source);
  const Etats_pas sources = source.Etats_pas_precedent(true);
  if (sources.empty())
    return;
  std::vector<std::string> repris;
  for (const auto& [nom, v] : Etats_pas_precedent(false))
    for (const auto& [nom_source, v_source] : sources)
    {
      if (nom_source != nom)
        continue;
      reprend(*v_source, *v);
      repris.push_back(nom);
    }
  Depart_accelerations_equilibre(repris);
}

bool Algori::Etat_commun(const std::string& nom)
{
  return nom == "gamma_tmoinsdt" || nom == "gamma_t" || nom == "ecart_vitesse";
}

void Algori::Reprend_etats_communs(Algori& source, const LesMaillages& lesMail)
{
  std::vector<std::string> repris;
  accelerations_pas_precedent.Change_taille(0);
  depart_accelerations_equilibre = false;
  accelerations_equilibre_reprises.Change_taille(0);
  Fin_vitesses_d_un_autre();
  vitesses_d_un_autre = true;
  etat_a_deux_pas = source.Vitesses_a_deux_pas();
  if (assemblage_principal != nullptr && source.assemblage_principal != nullptr)
  {
    const int m = Composantes_de_force();
    const int cas_source = source.assemblage_principal->Nb_cas_assemb().n;
    const int cas = assemblage_principal->Nb_cas_assemb().n;
    Vecteur ecart;
    if (source.Ecart_vitesse_etat_t(ecart) && ecart.Taille() == source.X_t.Taille())
    {
      ecart_vitesse_repris.Change_taille(X_t.Taille());
      Reprend_aux_noeuds(lesMail, m, cas_source, ecart, cas, ecart_vitesse_repris);
    }
    const Etats_pas sources = source.Etats_pas_precedent(true);
    for (const auto& [nom, v] : Etats_pas_precedent(false))
    {
      if (!Etat_commun(nom))
        continue;
      for (const auto& [nom_source, v_source] : sources)
        if (nom_source == nom)
        {
          Reprend_aux_noeuds(lesMail, m, cas_source, *v_source, cas, *v);
          repris.push_back(nom);
        }
    }
  }
  Depart_accelerations_equilibre(repris);
  Etats_communs_repris(repris);
}

void Algori::Reprend_energies(const Algori& source, const LesMaillages& lesMail)
{
  E_cin_t = source.E_cin_t;
  E_int_t = source.E_int_t;
  E_ext_t = source.E_ext_t;
  E_contact_t = source.E_contact_t;
  E_frottement_t = source.E_frottement_t;
  E_visco_numerique_t = source.E_visco_numerique_t;
  // the reference that keeps the balance the source reached, with the terms this balance
  // holds, as a restart from the source's record does (a static balance holds no penalty
  // energy: its external work already counts the contact's)
  E_cin_0 = E_cin_t - source.E_bilan + E_int_t - E_ext_t;
  if (pa.Amort_visco_artificielle() != 0)
    E_cin_0 += E_visco_numerique_t;
  if (Bilan_avec_penalisation())
    E_cin_0 += source.energPenalisation;
  q_mov_t = source.q_mov_t;
  P_acc_t = source.P_acc_t;
  P_int_t = source.P_int_t;
  P_ext_t = source.P_ext_t;
  bilan_P_t = source.bilan_P_t;
  ecart_energies_de_reprise.Change_taille(0);
  accelerations_a_equilibrer = false;
  // the forces at t, whose work the first step counts (in place of those of a record read
  // before, not yet put in)
  forces_t_de_reprise.clear();
  ecart_energies_lu.clear();
  if (assemblage_principal == nullptr || source.assemblage_principal == nullptr
      || source.F_int_t.Taille() != source.F_ext_t.Taille() || F_int_t.Taille() != F_ext_t.Taille())
    return;
  const int m = Composantes_de_force();
  const int cas_source = source.assemblage_principal->Nb_cas_assemb().n;
  const int cas = assemblage_principal->Nb_cas_assemb().n;
  Reprend_aux_noeuds(lesMail, m, cas_source, source.F_int_t, cas, F_int_t);
  Reprend_aux_noeuds(lesMail, m, cas_source, source.F_ext_t, cas, F_ext_t);
  forces_t_reprises = true;
  // a balance behind the state at t: its last change of positions is still to be counted
  // (a scheme of the same kind counts it at its own next step)
  Vecteur ecart;
  if (source.TypeDeCalcul() != TypeDeCalcul() && source.Ecart_energies_etat_t(ecart)
      && ecart.Taille() == source.F_int_t.Taille())
  {
    ecart_energies_de_reprise.Change_taille(F_int_t.Taille());
    Reprend_aux_noeuds(lesMail, m, cas_source, ecart, cas, ecart_energies_de_reprise);
    accelerations_a_equilibrer = true;
  }
}

bool Algori::Reprise_du_pas_de_temps()
{
  const double donne = pa.Deltat();
  const double pas = pas_de_reprise;
  pas_de_reprise = -1.;
  pas_donne = donne;
  // a DELTAt changed in the command file is the step from the restart on
  if (pas <= 0. || std::fabs(pas_donne_de_reprise - donne) > 1e-12 * donne)
    return false;
  pa.Modif_Deltat(pas);
  nombre_de_bonnes_convergences = convergences_de_reprise[0];
  nombre_de_mauvaises_convergences = convergences_de_reprise[1];
  phase_de_convergence = convergences_de_reprise[2];
  return true;
}

void Algori::Lecture_parametres_specifiques_base_info(std::istream& ent, int cas, const std::string& lu,
                                                      const std::string& nom_type_lu)
{
  if (lu != kDebutParaAlgo)
  {
    std::cout << "\n *** erreur en lecture des parametres specifiques de l'algorithme"
              << " on attendait le mot cle -----parametre_et_variables_particulieres_algo: "
              << " et on a lue " << lu << "\n Algori::Lecture_base_info(...";
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
  std::string nom_type = nom_type_lu, toto;
  if (nom_type.empty())
    ent >> nom_type;
  const bool le_notre = Existe_nom_TypeCalcul(nom_type) && Id_nom_TypeCalcul(nom_type) == typeCalcul;
  record_de_ce_type = le_notre;
  etat_a_deux_pas = !le_notre && Existe_nom_TypeCalcul(nom_type)
                    && Id_nom_TypeCalcul(nom_type) == dynamique_explicite_chung_lee;
  if (le_notre)
  {
    Lecture_Base_info_Parametre(ent, cas, true);
    ent >> toto;
  }
  else
  {
    // another algorithm's block: up to its closing label (each pass takes one word, the
    // end of the stream ends the loop); the contact's springs of a Tchamwa record are in it
    while (ent >> toto && toto != kFinParaAlgo)
    {
      double w2 = 0.;
      if (toto == "w2_contact=" && ent >> w2 && std::isfinite(w2) && w2 >= 0.)
        w2_contact = std::max(w2_contact, w2);
    }
  }
  std::string type_fin;
  ent >> type_fin;
  if (toto != kFinParaAlgo || type_fin != nom_type)
  {
    std::cout << "\n *** erreur en lecture des parametres specifiques de l'algorithme : on attendait le mot cle "
              << kFinParaAlgo << " " << nom_type << " et on a lu " << toto << " " << type_fin;
    tempsInitialisation.Arret_du_comptage();
    tempsMiseAjourAlgo.Arret_du_comptage();
    KV_ARRET("");
  }
  if (!le_notre)
    Lecture_Base_info_Parametre(ent, cas, false);
}

void Algori::Lecture_energies_base_info(std::istream& ent)
{
  // the label "energies:_cin=" has been read
  std::string toto;
  double x1 = 0., x2 = 0., x3 = 0.;
  ent >> E_cin_t >> toto >> E_int_t >> toto >> E_ext_t >> toto >> E_bilan;
  ent >> toto >> q_mov_t;
  ent >> toto >> x1 >> toto >> x2 >> toto >> x3;
  energTotal.ChangeEnergieElastique(x1);
  energTotal.ChangeDissipationPlastique(x2);
  energTotal.ChangeDissipationVisqueuse(x3);
  ent >> toto >> x1 >> toto >> x2 >> toto >> x3;
  energFrottement.ChangeEnergieElastique(x1);
  energFrottement.ChangeDissipationPlastique(x2);
  energFrottement.ChangeDissipationVisqueuse(x3);
  ent >> toto >> energPenalisation;
  ent >> toto >> P_acc_t >> toto >> P_int_t >> toto >> P_ext_t >> toto >> bilan_P_t;
  ent >> toto >> E_visco_numerique_t;
  ent >> toto >> E_bulk >> toto >> P_bulk;
  // the reference that gives back the balance read, with the terms the balance holds
  E_cin_0 = E_cin_t - E_bilan + E_int_t - E_ext_t;
  if (pa.Amort_visco_artificielle() != 0)
    E_cin_0 += E_visco_numerique_t;
  if (Bilan_avec_penalisation())
    E_cin_0 += energPenalisation;
}

double Algori::Lit_delta_X_max(std::istream& ent)
{
  // absent from older records: the closing label is then left to be read
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  double d = -1.;
  if (ent && mot == "delta_X_max=" && ent >> d && std::isfinite(d) && d >= 0.)
    return d;
  ent.clear();
  ent.seekg(debut);
  return -1.;
}
