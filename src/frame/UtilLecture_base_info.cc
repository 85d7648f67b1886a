// Restart file <racine>.BI and its index of saved increments <racine>.PI.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif_ecriture.h"

namespace {

const char* const kEnteteIndex = "liste_des_positions_et_de_pointeur_dans_base_info,_taille_: ";
const char* const kLabelEntree = "incre_posi_(nb_et_posi):";
const char* const kMotEntete = "INCREMENT_DE_CHARGE_:";

// Lines of the restart file are scanned in pieces of at most this many characters, so
// that a scan over a long data line keeps to a small fixed buffer.
const int taille_piece = 249;

// Next piece of a line: at most taille_piece characters, up to and without the '\n'; the
// rest of a longer line comes as the next pieces. False at the end of the file or when the
// stream is bad.
bool LirePiece(std::istream& ent, std::string& piece)
{
  char tampon[taille_piece + 1];
  ent.getline(tampon, sizeof tampon);
  if (ent.bad())
    return false;
  if (ent.fail())
  {
    if (ent.eof())
      return false;  // nothing left
    ent.clear();     // a full piece of a longer line
  }
  piece.assign(tampon);
  return true;
}

// Number of the increment when the line is a header line.
bool NumeroEntete(const std::string& ligne, int& numero)
{
  if (ligne.find(kMotEntete) == std::string::npos)
    return false;
  std::istringstream flot(ligne);
  std::string mot;
  return static_cast<bool>(flot >> mot >> numero);
}

// Index of the restart file rebuilt by one pass over it, from its start to its end: each
// header found is an entry, at the start of the piece read before it. A header whose number
// is not above the last one found starts over from there, as the writer does (an older file
// written over, or a later run written after an earlier one): the entries of that number and
// above are dropped before it is added. The list ends in increasing numbers, one entry each.
void IndexParcours(std::istream& ent, std::list<UtilLecture::Position_BI>& liste)
{
  liste.clear();
  ent.clear();
  ent.seekg(0);
  std::streampos debut_precedente = 0;
  std::string ligne;
  while (true)
  {
    const std::streampos debut = ent.tellg();
    if (!LirePiece(ent, ligne))
      break;
    int k = 0;
    if (NumeroEntete(ligne, k))
    {
      liste.remove_if([k](const UtilLecture::Position_BI& e) { return e.incre >= k; });
      liste.emplace_back(debut_precedente, k);
    }
    debut_precedente = debut;
  }
  ent.clear();
}

void MessageEcriture(const std::string& nom, const char* label = " UtilLecture::Ouverture_base_info() ")
{
  std::cout << "\n erreur en ouverture pour l'ecriture du fichier " << nom << "\n" << label << std::endl;
}

}  // namespace

UtilLecture::Position_BI::Position_BI(std::streampos p, int n) : posi(p), incre(n) {}

std::ostream& operator<<(std::ostream& sort, const UtilLecture::Position_BI& a)
{
  sort << kLabelEntree << " " << a.incre << " " << static_cast<long long>(std::streamoff(a.posi));
  return sort;
}

std::istream& operator>>(std::istream& ent, UtilLecture::Position_BI& a)
{
  std::string mot;
  ent >> mot;
  if (mot != kLabelEntree)
    Sortie(1);
  long long p = 0;
  ent >> a.incre >> p;
  a.posi = std::streampos(static_cast<std::streamoff>(p));
  return ent;
}

void UtilLecture::EcritureIndex(std::ostream& sort) const
{
  sort << kEnteteIndex << liste_posi_BI.size() << "\n";
  for (const Position_BI& p : liste_posi_BI)
    sort << p << "\n";
  sort << "\n";
}

bool UtilLecture::LectureIndex(const std::string& nomPI)
{
  std::string mot;
  long long nb = -1;
  *ent_PI >> mot >> nb;
  if (!ent_PI->good() && !(ent_PI->eof() && !ent_PI->fail()))
    return false;
  if (nb < 0)
    return false;
  if (static_cast<long long>(liste_posi_BI.size()) == nb)
    return true;
  std::list<Position_BI> lu;
  for (long long i = 0; i < nb; ++i)
  {
    std::string label;
    int incre = 0;
    long long p = -1;
    *ent_PI >> label >> incre >> p;
    if (ent_PI->fail() || label != kLabelEntree || p < 0)
    {
      // cut short or mislabelled (an interrupted rewrite): rebuilt from the restart file
      if (ParaGlob::Francais())
        std::cout << "\n le fichier de pointeur " << nomPI << " est incomplet ou mal forme ";
      else
        std::cout << "\n the index file " << nomPI << " is truncated or malformed ";
      return false;
    }
    lu.emplace_back(std::streampos(static_cast<std::streamoff>(p)), incre);
  }
  liste_posi_BI.swap(lu);
  return true;
}

void UtilLecture::Ouverture_base_info(const std::string& mode)
{
  const std::string nomBI = racine + ".BI";
  const std::string nomPI = racine + ".PI";
  if (mode == "lecture")
  {
    if (sort_BI)
      Fermeture_base_info();
    if (!ent_BI)
    {
      // read-only, so that an archived restart set can be used
      ent_BI = std::make_unique<std::ifstream>(nomBI.c_str(), std::ios::in);
      if (!ent_BI->is_open())
      {
        ent_BI.reset();
        std::cout << "\n erreur en ouverture pour la lecture du fichier " << nomBI << "\n"
                  << " UtilLecture::Ouverture_base_info() " << std::endl;
        Sortie(1);
      }
    }
    ent_PI = std::make_unique<std::ifstream>(nomPI.c_str(), std::ios::in);
    bool utilisable = false;
    if (!ent_PI->is_open())
    {
      ent_PI.reset();
      std::cout << "\n erreur en ouverture pour la lecture du fichier " << nomPI << "\n"
                << " le fichier de pointeur ne peut etre lu, on essaie de faire uniquement avec le .BI "
                << std::endl;
    }
    else
      utilisable = LectureIndex(nomPI);
    if (utilisable)
      return;

    std::cout << "\n attention, le fichier de pointeur .PI n'est pas exploitable "
              << " \n on va donc essayer de retrouver les positions des increments "
              << " dans .BI mais ce sera plus long !! " << std::endl;
    ent_PI.reset();
    increment_courant = -1;
    IndexParcours(*ent_BI, liste_posi_BI);
    if (liste_posi_BI.empty())
      Positionnement_base_info(0);  // no header at all: stops with its message
    ent_BI->clear();
    ent_BI->seekg(0);
    increment_courant = 0;
    if (!EcritureFichierIndex(" UtilLecture::Ouverture_base_info() "))
    {
      // the rebuilt index stays in memory for this run
      if (ParaGlob::Francais())
        std::cout << " on continue avec les positions gardees en memoire " << std::endl;
      else
        std::cout << " we go on with the positions kept in memory " << std::endl;
    }
  }
  else if (mode == "ecriture")
  {
    if (ent_BI)
      Fermeture_base_info();  // the index read stays in memory
    if (!sort_BI)
    {
      sort_BI = std::make_unique<std::ofstream>(nomBI.c_str(), std::ios::in | std::ios::out);
      // a run that read no index of the file (a new calculation) writes it from its start,
      // whatever an earlier run left in it; a restart goes on with the index it read
      if (sort_BI->is_open() && liste_posi_BI.empty())
        sort_BI->seekp(debut_BI);
      else if (sort_BI->is_open())
        sort_BI->seekp(0, std::ios::end);
      else
      {
        sort_BI = std::make_unique<std::ofstream>(nomBI.c_str(), std::ios::out);
        if (!sort_BI->is_open())
        {
          sort_BI.reset();
          MessageEcriture(nomBI);
          Sortie(1);
        }
      }
    }
    sort_PI = std::make_unique<std::ofstream>(nomPI.c_str(), std::ios::in | std::ios::out);
    if (!sort_PI->is_open())
    {
      sort_PI = std::make_unique<std::ofstream>(nomPI.c_str(), std::ios::out);
      if (!sort_PI->is_open())
      {
        sort_PI.reset();
        MessageEcriture(nomPI);
        Sortie(1);
      }
    }
  }
}

bool UtilLecture::EcritureFichierIndex(const char* label) const
{
  const std::string nomPI = racine + ".PI";
  // written aside, then renamed over the index: a run ended at any moment leaves the
  // former index or the new one, whole, and no tail of a longer one
  const std::string provisoire = nomPI + ".tmp";
  std::ofstream f(provisoire.c_str(), std::ios::out | std::ios::trunc);
  if (!f.is_open())
  {
    MessageEcriture(nomPI, label);
    return false;
  }
  EcritureIndex(f);
  if (!Fermeture_reussie(f, nomPI))
  {
    std::remove(provisoire.c_str());
    return false;
  }
  if (std::rename(provisoire.c_str(), nomPI.c_str()) != 0)
  {
    std::remove(provisoire.c_str());
    MessageEcriture(nomPI, label);
    return false;
  }
  return true;
}

void UtilLecture::Fermeture_base_info() { FermetureBaseInfo(true); }

bool UtilLecture::FermetureBaseInfo(bool arret)
{
  if (ent_BI)
  {
    ent_BI.reset();
    ent_PI.reset();
  }
  if (!sort_BI)
    return true;
  const std::unique_ptr<std::ofstream> flot = std::move(sort_BI);  // released whatever the check
  sort_PI.reset();
  const bool index = index_a_ecrire;
  index_a_ecrire = false;
  increment_non_valide = false;
  // a restart file that failed to be written keeps the index of its last validated increment
  const std::string nomBI = racine + ".BI";
  const std::streamoff fin = flot->tellp();
  if (arret)
    Fermeture_verifiee(*flot, nomBI);
  else if (!Fermeture_reussie(*flot, nomBI))
  {
    liste_posi_BI.clear();
    return false;
  }
  // a restart run that wrote less than the run before leaves no tail of that run's
  // increments, which a scan of the file (no index) would take for its own
  if (index && fin > 0)
  {
    std::error_code t, e;
    const std::uintmax_t taille = std::filesystem::file_size(nomBI, t);
    if (!t && taille > static_cast<std::uintmax_t>(fin))
      std::filesystem::resize_file(nomBI, static_cast<std::uintmax_t>(fin), e);
    if (e)
    {
      std::cout << "\n erreur en ecriture du fichier " << nomBI << " (" << e.message() << ")" << std::endl;
      liste_posi_BI.clear();
      if (arret)
        Sortie(1);
      return false;
    }
  }
  // the index is rewritten only by a run that recorded an increment in the restart file
  const bool reussi = !index || EcritureFichierIndex(" UtilLecture::Fermeture_base_info() ");
  liste_posi_BI.clear();
  if (!reussi && arret)
    Sortie(1);
  return reussi;
}

std::ifstream* UtilLecture::Ent_BI()
{
  if (!ent_BI)
    Ouverture_base_info("lecture");
  return ent_BI.get();
}

std::ofstream* UtilLecture::Sort_BI()
{
  if (!sort_BI)
    Ouverture_base_info("ecriture");
  return sort_BI.get();
}

void UtilLecture::Sort_BI_Positionnement_offset(const std::streampos& posi)
{
  Sort_BI()->seekp(posi);
}

bool UtilLecture::Positionnement_base_info(int n)
{
  if (!ent_BI)
    Ouverture_base_info("lecture");
  if (liste_posi_BI.empty() && n == 0)
  {
    ent_BI->clear();
    ent_BI->seekg(0);
    increment_courant = -1;
    std::streampos p;
    int m = 0;
    if (!Increment_suivant_base_info(p, m))
    {
      std::cout << "\n *** erreur, on n'a pas reussi a se positionner a l'increment 0 "
                << " \n arret  " << "\n UtilLecture::Positionnement_base_info(0) " << std::endl;
      Sortie(1);
    }
  }
  bool trouve = Cherche_entete_base_info(n);
  if (!trouve)
  {
    // an index that does not lead to the record (a .PI of another state of the .BI): the
    // positions are found again in the .BI, and the record looked for there
    std::list<Position_BI> lu;
    IndexParcours(*ent_BI, lu);
    const auto meme = [](const Position_BI& a, const Position_BI& b) { return a.incre == b.incre && a.posi == b.posi; };
    const auto meme_numero = [](const Position_BI& a, const Position_BI& b) { return a.incre == b.incre; };
    // an index that lists the increments of the file, each leading to its header, is right:
    // n is simply not saved
    bool index_juste = std::equal(lu.begin(), lu.end(), liste_posi_BI.begin(), liste_posi_BI.end(), meme_numero);
    for (auto it = liste_posi_BI.begin(); index_juste && it != liste_posi_BI.end(); ++it)
      index_juste = Cherche_entete_base_info(it->incre);
    if (!index_juste && !std::equal(lu.begin(), lu.end(), liste_posi_BI.begin(), liste_posi_BI.end(), meme))
    {
      if (ParaGlob::Francais())
        std::cout << "\n attention, le fichier de pointeur .PI ne correspond pas au .BI (increment " << n
                  << "), on retrouve les positions des increments dans le .BI " << std::endl;
      else
        std::cout << "\n warning, the index file .PI does not match the .BI (increment " << n
                  << "), the positions of the increments are found again in the .BI " << std::endl;
      liste_posi_BI.swap(lu);
      trouve = Cherche_entete_base_info(n);
    }
  }
  if (!trouve)
    return false;
  std::string separateur;
  *ent_BI >> separateur;
  separateurs_BI.second = separateur;
  increment_courant = n;
  return true;
}

std::string UtilLecture::Increments_sauvegardes() const
{
  std::string l;
  for (const Position_BI& p : liste_posi_BI) l += (l.empty() ? "" : " ") + std::to_string(p.incre);
  return l.empty() ? std::string("aucun") : l;
}

bool UtilLecture::Cherche_entete_base_info(int n)
{
  const auto it = std::find(liste_posi_BI.begin(), liste_posi_BI.end(), Position_BI(0, n));
  if (it == liste_posi_BI.end())
    return false;
  ent_BI->clear();
  ent_BI->seekg(it->posi);
  std::string ligne, avant;
  // the first piece read may be the end of a line, when the index points inside it
  int pieces = 0;
  bool premiere = false;
  while (LirePiece(*ent_BI, ligne))
  {
    int k = 0;
    if (NumeroEntete(ligne, k))
    {
      // the first header met after the position is the record's, under its line of '='
      entete_BI = ligne;
      if (k != n)
        return false;
      std::istringstream flot(avant);
      std::string separateur;
      flot >> separateur;
      // a first piece may be the end of a line: not known
      separateurs_BI.first = premiere ? std::string() : separateur;
      return true;
    }
    ++pieces;
    if (ligne.find_first_not_of(" \t\r") != std::string::npos)
    {
      avant = ligne;
      premiere = pieces == 1;
    }
  }
  return false;
}

bool UtilLecture::Increment_suivant_base_info(std::streampos& posi, int& n)
{
  if (!ent_BI)
    Ouverture_base_info("lecture");
  std::streampos depart = 0;
  const auto it = std::find(liste_posi_BI.begin(), liste_posi_BI.end(), Position_BI(0, increment_courant));
  if (it != liste_posi_BI.end())
  {
    const auto suivant = std::next(it);
    depart = (suivant != liste_posi_BI.end()) ? suivant->posi : it->posi;
  }
  ent_BI->clear();
  ent_BI->seekg(depart);
  // posi ends as the start of the piece before the header line
  std::streampos debut_precedente = depart;
  std::string ligne;
  bool trouve = false;
  int numero = -1;
  while (!trouve)
  {
    posi = debut_precedente;
    const std::streampos debut = ent_BI->tellg();
    if (!LirePiece(*ent_BI, ligne))
      break;
    int k = 0;
    if (NumeroEntete(ligne, k) && k != increment_courant)
    {
      trouve = true;
      numero = k;
    }
    debut_precedente = debut;
  }
  if (!trouve)
  {
    n = -1;
    return false;
  }
  n = numero;
  std::string separateur;
  *ent_BI >> separateur;
  if (std::find(liste_posi_BI.begin(), liste_posi_BI.end(), Position_BI(0, n)) == liste_posi_BI.end())
  {
    liste_posi_BI.sort();
    liste_posi_BI.emplace_back(posi, n);
  }
  increment_courant = n;
  return true;
}

void UtilLecture::Enregistrement_position_increment_base_info(int n)
{
  const std::streampos p = Sort_BI()->tellp();
  const auto it = std::find(liste_posi_BI.begin(), liste_posi_BI.end(), Position_BI(0, n));
  liste_posi_BI.erase(it, liste_posi_BI.end());
  // what lies at or after the write position is being overwritten: forget it too
  liste_posi_BI.remove_if([p](const Position_BI& e) { return std::streamoff(e.posi) >= std::streamoff(p); });
  liste_posi_BI.emplace_back(p, n);
  index_a_ecrire = true;
  increment_non_valide = true;
}

void UtilLecture::Validation_increment_base_info()
{
  if (!sort_BI)
    return;
  if (!Vidage_reussi(*sort_BI, racine + ".BI"))
  {
    // the index file keeps the increments validated before: the restart file is let go
    // without it being rewritten
    sort_BI.reset();
    sort_PI.reset();
    index_a_ecrire = false;
    Sortie(1);
  }
  increment_non_valide = false;
  if (!EcritureFichierIndex(" UtilLecture::Validation_increment_base_info() "))
    Sortie(1);
}

void UtilLecture::Abandon_increment_base_info()
{
  if (!increment_non_valide)
    return;
  increment_non_valide = false;
  if (!liste_posi_BI.empty())
    liste_posi_BI.pop_back();
}

std::streampos UtilLecture::OffsetPosition(int n) const
{
  const auto it = std::find(liste_posi_BI.begin(), liste_posi_BI.end(), Position_BI(0, n));
  return it == liste_posi_BI.end() ? std::streampos(-1) : it->posi;
}

std::list<int> UtilLecture::Liste_increment() const
{
  std::list<int> res;
  for (const Position_BI& p : liste_posi_BI)
    res.push_back(p.incre);
  return res;
}
