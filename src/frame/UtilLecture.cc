// Construction of the reader: choice of the mode and of the main file, "ancienNom".

#include "frame/UtilLecture.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/Verif_ecriture.h"

namespace {

// The root name is the name cut before its first ".info".
std::string SansInfo(const std::string& nom)
{
  // A name without ".info" comes back whole, so "plaque" and "plaque.info" give the same root
  // "plaque". The suffix is added again when the file is opened.
  const std::size_t p = nom.find(".info");
  return p == std::string::npos ? nom : nom.substr(0, p);
}

// Letter of an option argument (a dash and one letter); '\0' for any other argument.
char Option(const char* arg)
{
  // The tests run from left to right, so a character is read only once those before it are known
  // to exist. "-f" gives 'f', while "-", "-uf" and "plaque.info" give '\0'.
  if (arg == nullptr || arg[0] != '-' || arg[1] == '\0' || arg[2] != '\0')
    return '\0';
  return arg[1];
}

// An answer of the console that holds a control character (a byte stream read in place of
// text) cannot name a file.
bool CaractereDeControle(const std::string& reponse)
{
  for (const char c : reponse)
  {
    // Where char is signed, the bytes of accented letters are negative and would pass for control
    // characters. After the cast, 0xE9 is 233 and is accepted.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f)
      return true;
  }
  return false;
}

void MessageReponseIllisible()
{
  if (ParaGlob::Francais())
    std::cout << "\n *** la reponse lue contient un caractere de controle : ce n'est pas un nom de fichier,"
              << " elle n'est pas retenue" << std::endl;
  else
    std::cout << "\n *** the answer read holds a control character: it is no file name, it is not kept"
              << std::endl;
}

// Usage text; premiere_forme: the one-argument wording of the -x line.
void AfficheUsage(bool premiere_forme)
{
  std::cout << "\n usage: KVpp -[fnxh] <fichier>"
            << "\n    -h rappel de l'usage"
            << "\n    -f execution avec le fichier de commande qui suit"
            << (premiere_forme ? "\n    -x creation du schema XML pour fichier de commande: Korvelpp.xsd"
                               : "\n    -x creation d'un schema XML pour fichier de commande: Korvelpp.xsd")
            << "\n    -n creation interactive d'un fichier de commande";
}

void MessageOuverture(const std::string& nom)
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur en ouverture du fichier " << nom << std::endl;
  else
    std::cout << "\n error in opening of the file   " << nom << std::endl;
}

}  // namespace

// The command line is tried first, the console only if it settles nothing. No main file is opened
// here: OuvrirFichier does it later from lec_ent_info and racine. The early returns in mode -100
// leave flot_donnee null and "ancienNom" as it was, so the mode must be checked before any record
// is read.
UtilLecture::UtilLecture(int argc, char const** argv)
    : taille_ligne(2500),
      debut_BI(0),
      flot_fichier(nullptr),
      lec_ent_info(-10),
      ligne_de_commande_fautive(false),
      index_a_ecrire(false),
      increment_non_valide(false),
      increment_courant(0),
      fichier_courant(nullptr)
{
  // longest name read back from "ancienNom"
  constexpr std::streamsize kLongueurAncienNom = 4096;
  if (ParaGlob::Francais())
    std::cout << "\n -- initialisation de l'entree des donnees  ";
  else
    std::cout << "\n -- initialisation of the data input   ";

  std::string ancien;
  bool existe = false;
  {
    // The enclosing block closes this stream before the same file is opened again for writing
    // further down.
    std::ifstream f("ancienNom");
    // one word of a bounded length: a file that never ends (a device) is not read to its end
    f.width(kLongueurAncienNom);
    // A missing, empty or binary file is no error: existe stays false and the dialogue then offers
    // no old name.
    if (f.is_open() && (f >> ancien) && !ancien.empty() && ancien.find('\0') == std::string::npos)
      existe = true;
    else
      ancien.clear();
  }

  const bool decide = EntreeParArgument(argc, argv);
  // Settled does not mean usable: -100 with decide true is a misuse or a plain "-h", and there is
  // no root name to go on with.
  if (decide && lec_ent_info == -100)
    return;
  if (!decide)
  {
    // The dialogue replaces the -100 that EntreeParArgument sets as soon as there is an argument.
    // A -100 found after it therefore comes from the dialogue itself.
    EntreeInteractive(ancien, existe);
    if (lec_ent_info == -100)  // the console closed before any answer
    {
      ligne_de_commande_fautive = true;
      AfficheUsage(true);
      return;
    }
  }

  switch (lec_ent_info)
  {
    case 0:
    case -11:
    case -12:
      if (ParaGlob::Francais())
        std::cout << " racine du nom  de fichier principal = " << racine << std::endl;
      else
        std::cout << " first part of the name for the principal file  = " << racine << std::endl;
      // Provisional value: in mode 0 OuvrirFichier replaces it with the full name, ".info"
      // included.
      nom_fichier_courant = racine;
      break;
    case 1:
    {
      if (ParaGlob::Francais())
        std::cout << "\n entrer le nom du fichier .base-info : (" << ancien << ").base-info \n"
                  << " ou repondre o ou 0 si l'on veut l'ancien nom (le dernier utilise)\n";
      else
        std::cout << "\n enter the name of the file  .base-info : (" << ancien << ").base-info \n"
                  << " or answer y or Y if you want the old name (last used)  \n";
      racine = lect_chaine();
      if (racine.empty() && FinEntreeConsole())
      {
        // no answer will come: the remembered name, or a clean stop without one
        if (!existe)
        {
          lec_ent_info = -100;
          return;
        }
        racine = ancien;
      }
      if (racine == "0" || racine == "o" || racine == "y" || racine == "Y")
        racine = ancien;
      nom_fichier_courant = racine;
      break;
    }
    case 2:
      if (ParaGlob::Francais())
        std::cout << " cas actuellement non traite = entree de donnees via un serveur base-info \n";
      else
        std::cout << " at this time, not possible = input data with a server for <base-info> file\n";
      std::cout << " UtilLecture::UtilLecture () " << std::endl;
      Sortie(1);
    default:
      break;
  }

  // In mode -12 the root is the fixed schema name. Writing it would lose the name of the last
  // command file, which the next dialogue offers.
  if (lec_ent_info != -12)
  {
    std::ofstream f("ancienNom", std::ios::out | std::ios::trunc);
    if (!f.is_open())
    {
      if (ParaGlob::Francais())
        std::cout << "\n erreur en ouverture pour l'ecriture du fichier ancienNom" << std::endl;
      else
        std::cout << "\n error in the opening for writing of the file ancienNom" << std::endl;
      Sortie(1);
    }
    f << racine;
    // The text may still be in the stream's buffer after the insertion, so a full disk may show
    // only at the close. That is why the check is made there.
    Fermeture_verifiee(f, "ancienNom");
  }

  // The stream takes its own copy of the text. A later change of ligne_filtree is not seen through
  // flot_donnee until that stream is rebuilt.
  flot_donnee = std::make_unique<std::istringstream>(ligne_filtree);
  flot_donnee_CVisu = std::make_unique<std::istringstream>(ligne_filtree_CVisu);
  // Both roots start equal; the visualisation root can be changed afterwards without touching the
  // main one.
  racine_visu = racine;
}

UtilLecture::~UtilLecture()
{
  // The stack and flot_fichier are raw pointers, which the destruction of the members would not
  // release.
  LibererPile();
  // a failed write is reported; a destructor does not stop the run
  Fermeture_fichiers_sans_arret();
}

// A single argument always settles the mode. With several, the first known option decides and the
// words before it are passed over: in "-v -f plaque" the scan stops at i = 2 and the root is
// "plaque". False sends the constructor to the console.
bool UtilLecture::EntreeParArgument(int argc, char const** argv)
{
  const int nb = argc - 1;
  // Pessimistic start: a branch that recognises nothing leaves -100 without setting it. With no
  // argument the mode stays at -10.
  if (nb >= 1)
    lec_ent_info = -100;
  if (nb == 1)
  {
    const char c = Option(argv[1]);
    switch (c)
    {
      case 'f':
        std::cout << "\n usage: -f <nom_fichier_entree>" << std::endl;
        break;
      case 'n':
        std::cout << "\n usage: -n <nom_fichier_sortie(sans le .info)>" << std::endl;
        break;
      case 'x':
        lec_ent_info = -12;
        racine = "Korvelpp";
        break;
      case 'u':
        std::cout << "\n usage: -uf <nom_fichier_entree>" << std::endl;
        break;
      case 'h':
        AfficheUsage(true);
        break;
      default:
        break;
    }
    // an option without its file, or an unknown one: the usage, and a misuse
    if (c != 'x' && c != 'h')
    {
      ligne_de_commande_fautive = true;
      AfficheUsage(true);
    }
    return true;
  }
  for (int i = 1; i <= nb; ++i)
  {
    const char c = Option(argv[i]);
    if (c != 'f' && c != 'n' && c != 'x' && c != 'h')
      continue;
    if (c == 'f' || c == 'n')
    {
      if (i < nb && argv[i + 1] != nullptr)
      {
        // With "-f a -f b", nb is 4 and i is 1, so 2 < 4 and the line is refused. With "-f a", nb
        // is 2 and the name is the last word.
        if (i + 1 < nb)
        {
          // nothing follows the name: a further word, a second -f among them, is not passed over
          std::cout << "\n *** ligne de commande: rien ne doit suivre -" << c << " " << argv[i + 1]
                    << ", on a lu ensuite :";
          for (int j = i + 2; j <= nb; ++j)
            std::cout << " " << argv[j];
          std::cout << std::endl;
          ligne_de_commande_fautive = true;
          AfficheUsage(true);
          return true;
        }
        lec_ent_info = (c == 'f') ? 0 : -11;
        racine = SansInfo(argv[i + 1]);
        return true;
      }
      std::cout << (c == 'f' ? "\n usage: -f <nom_fichier_entree>"
                             : "\n usage: -n <nom_fichier_sortie(sans le .info)>")
                << std::endl;
      // The name is missing: after the reminder, the console is asked instead of ending in misuse.
      return false;
    }
    if (c == 'x')
    {
      std::cout << "\n usage: -x " << std::endl;
      return false;
    }
    AfficheUsage(false);
    return false;
  }
  return false;
}

// The loop turns until racine holds something, so clearing racine is the way to ask again. The
// mode is set in the same pass as the name.
void UtilLecture::EntreeInteractive(std::string& ancien, bool& existe)
{
  racine.clear();
  while (racine.empty())
  {
    if (!existe)
      std::cout << "\n pb en ouverture en lecture du fichier : ancien"
                << " , on continu quand meme "
                << "\n entrer la racine du nom du fichier .info :\n";
    else
      std::cout << "\n entrer la racine du nom du fichier .info : (" << ancien << ").info \n"
                << " ou repondre o ou 0 si l'on veut l'ancien nom \n";
    std::cout << " ou repondre 1 pour une entree via le fichier base-info\n"
              << " ou repondre 2 pour une entree via un serveur base-info\n"
              << " ou repondre x pour la creation d'un schema XML pour creer\n"
              << "               un  fichier de commade: Korvelpp.xsd\n"
              << " ou repondre n pour la construction d'un nouveau fichier de commande\n";
    racine = lect_chaine();
    if (CaractereDeControle(racine))
    {
      MessageReponseIllisible();
      racine.clear();
    }
    if (racine.empty())
    {
      // An empty line and a closed console both give an empty answer. Without this test the loop
      // would never end once the input is closed.
      if (FinEntreeConsole())
      {
        lec_ent_info = -100;
        return;
      }
      continue;
    }
    // The menu answers are compared before the text is taken as a name. A command file whose root
    // is "n" can still be given as "n.info", which matches no menu entry and is cut to "n" at the
    // end.
    if (racine == "1")
    {
      // restarting at start-up is refused: the restart is asked in the command file
      if (ParaGlob::Francais())
        std::cout << "\n le redemarrage a partir du fichier .BI n'est pas disponible au lancement :"
                  << "\n indiquer RESTART n (n: increment sauvegarde) dans la section controle du"
                  << " fichier .info, puis lancer le calcul avec ce fichier \n";
      else
        std::cout << "\n a restart from the .BI file cannot be chosen at start-up:"
                  << "\n give RESTART n (n: a saved increment) in the controle section of the"
                  << " .info file, then run that file \n";
      racine.clear();
      continue;
    }
    else if (racine == "2")
      lec_ent_info = 2;
    else if (racine == "n")
    {
      lec_ent_info = -11;
      // The answer "n" must be cleared, or the inner loop would not run and "n" would become the
      // name of the new file.
      racine.clear();
      while (racine.empty())
      {
        std::cout << "\n entrer la racine du nom du fichier de commande a cree : \n";
        racine = lect_chaine();
        if (CaractereDeControle(racine))
        {
          MessageReponseIllisible();
          racine.clear();
        }
        if (racine.empty() && FinEntreeConsole())
        {
          // Takes back the -11 set above, since no name will come for the file to build.
          lec_ent_info = -100;
          return;
        }
      }
    }
    else if (racine == "x")
    {
      lec_ent_info = -12;
      std::cout << "\n ====================================== \n"
                << "\n $$$$$ construction du schema XML  $$$$ \n"
                << "\n $$$$$  fichier:  Korvelpp.xsd     $$$$ \n"
                << "\n ====================================== \n";
      racine = "Korvelpp";
    }
    else if (existe && (racine == "0" || racine == "o"))
    {
      // Reached only with a remembered name; without one, "0" and "o" are taken as ordinary names.
      lec_ent_info = 0;
      racine = ancien;
    }
    else
      lec_ent_info = 0;
  }
  racine = SansInfo(racine);
}

int UtilLecture::OuvrirFichier()
{
  switch (lec_ent_info)
  {
    case 0:
    {
      const std::string nom = racine + ".info";
      // The local owner frees the stream on every path until it is known to be open; only then
      // does the raw member take it over.
      auto flot = std::make_unique<std::ifstream>(nom.c_str());
      if (!flot->is_open())
      {
        MessageOuverture(nom);
        Sortie(1);
      }
      // Must come before the two assignments below: it releases what an earlier opening left, and
      // called later it would release the new stream.
      LibererPile();
      flot_fichier = flot.release();
      // Bottom of the stack: no entry below, and the stream to return to is its own.
      fichier_courant = new PointFich(nullptr, flot_fichier, nom);
      nom_fichier_courant = nom;
      break;
    }
    case 1:
      Ouverture_base_info("lecture");
      break;
    case -12:
    {
      const std::string nom = racine + ".xsd";
      sort_schema_xml = std::make_unique<std::ofstream>(nom.c_str(), std::ios::out | std::ios::trunc);
      if (!sort_schema_xml->is_open())
      {
        // Leaves the member null, so that ShemaXML() does not hand out a stream that is not open.
        sort_schema_xml.reset();
        MessageOuverture(nom);
        Sortie(1);
      }
      break;
    }
    case -11:
    {
      const std::string nom = racine + ".info";
      // A temporary stream tests whether the file exists and is closed at once. The question has
      // to come before the opening below, which empties the file.
      if (std::ifstream(nom.c_str()).is_open())
      {
        std::cout << "\n ****** attention, le fichier " << nom
                  << " existe deja !!\n voulez-vous vraiment l'ecraser ? (o / n) " << std::flush;
        // Any answer other than "o" keeps the existing file and ends the run.
        if (lect_o_n(false) != "o")
        {
          std::cout << "\n pas d'ecrasement ==> donc on termine l'execution ";
          Sortie(1);
        }
      }
      sort_point_info = std::make_unique<std::ofstream>(nom.c_str(), std::ios::out | std::ios::trunc);
      if (!sort_point_info->is_open())
      {
        sort_point_info.reset();
        MessageOuverture(nom);
        Sortie(1);
      }
      break;
    }
    default:
      break;
  }
  return lec_ent_info;
}

// Shared closing of the two files that are built. The name is formed again from racine, as at the
// opening, so racine must not change in between.
bool UtilLecture::FermetureCommande(std::unique_ptr<std::ofstream>& flot, const char* suffixe, bool arret)
{
  // Nothing open is not a failure, so closing twice does no harm.
  if (!flot)
    return true;
  const std::unique_ptr<std::ofstream> f = std::move(flot);  // released whatever the check
  const std::string nom = racine + suffixe;
  if (!arret)
    return Fermeture_reussie(*f, nom);
  Fermeture_verifiee(*f, nom);
  return true;
}

// The result can be ignored: with arret true, a failed write stops the run instead of returning
// false.
void UtilLecture::fermeture_pointInfo() { FermetureCommande(sort_point_info, ".info", true); }

void UtilLecture::fermetureSchemaXML() { FermetureCommande(sort_schema_xml, ".xsd", true); }

void UtilLecture::OuvrirCopie()
{
  const std::string nom = racine + ".copie";
  // A copy file still open is closed and replaced by this assignment.
  sort_copie = std::make_unique<std::ofstream>(nom.c_str(), std::ios::out | std::ios::trunc);
  if (!sort_copie->is_open())
  {
    sort_copie.reset();
    std::cout << "\n erreur en ouverture du fichier de copie " << nom << std::endl;
    Sortie(1);
  }
}

// Destroying the stream writes out its buffer and closes the file; with no copy open, nothing
// happens.
void UtilLecture::FermerCopie() { sort_copie.reset(); }
