// Records of the command file: lines, comments, continuation, included files.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/ScrutationLecture.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/UtilLecture_interne.h"

namespace {

// Text of one physical line once filtered.
struct TexteLigne
{
  std::string texte;   // what the line gives to the record
  bool suite = false;  // a backslash before the comment continues the record
};

// premiere: the line would start a record (its leading blanks are skipped).
TexteLigne FiltrerLigne(const std::string& lue, bool premiere)
{
  TexteLigne r;
  // a carriage return ends the line, so that CR LF ends behave as LF
  const std::string ligne = lue.substr(0, lue.find('\r'));
  if (ligne.empty())
    return r;
  const std::size_t diese = ligne.find('#');
  if (diese == 0)
    return r;
  const std::size_t barre = ligne.find('\\');
  std::size_t fin = ligne.size();
  if (barre != std::string::npos && (diese == std::string::npos || barre < diese))
  {
    r.suite = true;
    fin = barre;
  }
  else if (diese != std::string::npos)
    fin = diese;
  std::size_t debut = 0;
  if (premiere)
  {
    debut = ligne.find_first_not_of(" \t");
    if (debut == std::string::npos || debut >= fin)
      return r;
  }
  r.texte = ligne.substr(debut, fin - debut);
  if (!r.suite)
  {
    // trailing blanks go, tabs only when a comment was cut off
    const char* blancs = (diese != std::string::npos) ? " \t" : " ";
    const std::size_t der = r.texte.find_last_not_of(blancs);
    r.texte.erase(der == std::string::npos ? 0 : der + 1);
  }
  return r;
}

// Canonical path of an existing file; empty when it cannot be resolved.
std::string CheminCanonique(const std::string& nom)
{
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::canonical(nom, ec);
  return ec ? std::string() : p.string();
}

}  // namespace

UtilLecture::PointFich::PointFich(PointFich* prec, std::ifstream* retour, const std::string& n)
    : precedent(prec), nom(n), chemin(CheminCanonique(n)), flot_retour(retour), numero_ligne(0)
{
}

void UtilLecture::MessageErreurLecture(CauseErreurLecture cause) const
{
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? "\n erreur de lecture du fichier " : "\n read error in the file ") << nom_fichier_courant;
  if (fichier_courant != nullptr)
    std::cout << (fr ? " , ligne " : " , line ") << fichier_courant->numero_ligne;
  switch (cause)
  {
    case LIGNE_TROP_LONGUE:
      std::cout << (fr ? " : ligne de plus de " : " : line of more than ") << taille_ligne - 1
                << (fr ? " caracteres " : " characters ");
      break;
    case ENREG_TROP_LONG:
      std::cout << (fr ? " : enregistrement de plus de " : " : record of more than ") << taille_ligne - 1
                << (fr ? " caracteres " : " characters ");
      break;
    case FICHIER_ILLISIBLE:
      std::cout << (fr ? " : le fichier ne peut pas etre lu " : " : the file cannot be read ");
      break;
  }
  std::cout << std::endl;
}

void UtilLecture::Nouvel_enreg()
{
  if (flot_fichier == nullptr)
    throw ErrNouvelEnreg(-1);
  const std::size_t max = static_cast<std::size_t>(taille_ligne - 1);
  ligne_jointe.clear();
  bool commence = false;
  while (true)
  {
    const utillecture::EtatLigne etat = utillecture::LireLigneBornee(*flot_fichier, ligne_non_filtree, max);
    if (fichier_courant != nullptr)
      ++fichier_courant->numero_ligne;
    // a record never spans the end of a file: a started one is dropped
    if (etat == utillecture::LIGNE_FIN)
      throw ErrNouvelEnreg(1);
    if (etat != utillecture::LIGNE_OK)
    {
      MessageErreurLecture(etat == utillecture::LIGNE_TROP_LONGUE ? LIGNE_TROP_LONGUE : FICHIER_ILLISIBLE);
      throw ErrNouvelEnreg(-1);
    }
    const TexteLigne t = FiltrerLigne(ligne_non_filtree, !commence);
    if (!commence)
    {
      if (t.texte.empty())
        continue;  // empty, comment and blank lines never start a record
      commence = true;
    }
    ligne_jointe += t.texte;
    // the joined record keeps to the line limit too
    if (ligne_jointe.size() > max)
    {
      MessageErreurLecture(ENREG_TROP_LONG);
      throw ErrNouvelEnreg(-1);
    }
    if (!t.suite)
      break;
  }
  ligne_filtree = ligne_jointe;
}

void UtilLecture::ReconstruireFlotDonnee()
{
  flot_donnee = std::make_unique<std::istringstream>(ligne_filtree);
}

void UtilLecture::LectureDonnee(bool sans_inf)
{
  if (FonctionScrutation f = ScrutationLecture())
    f();
  while (true)
  {
    try
    {
      Nouvel_enreg();
    }
    catch (ErrNouvelEnreg& e)
    {
      if (e.code != 1)
        throw ErrNouvelleDonnee(-1);
      int fin = 0;
      FermetureFichier(fin);
      if (fin == 1)
      {
        // the end of the main file reads once as the end marker, so that the section it
        // cuts keeps the records read before it
        if (!fin_comme_marqueur || fin_marquee)
          throw ErrNouvelleDonnee(1);
        fin_marquee = true;
        ligne_filtree = "_fin_point_info_";
        ReconstruireFlotDonnee();
        return;
      }
      continue;  // the including file goes on
    }
    fin_marquee = false;
    if (!sans_inf)
    {
      const std::size_t inf = ligne_filtree.find('<');
      if (inf != std::string::npos)
      {
        const std::string nom = ligne_filtree.substr(inf + 1);
        NouveauFichier(nom.c_str());
        continue;
      }
    }
    ReconstruireFlotDonnee();
    return;
  }
}

void UtilLecture::NouvelleDonnee() { LectureDonnee(false); }

// '<' stays ordinary text even for the first record after an included file ends.
void UtilLecture::NouvelleDonneeSansInf() { LectureDonnee(true); }

void UtilLecture::FlotDebutDonnee() { ReconstruireFlotDonnee(); }

void UtilLecture::NouveauFichier(const char* nom)
{
  std::string n(nom ? nom : "");
  // tabs separate the name as spaces do
  const char* const blancs = " \t\r\n\v\f";
  n.erase(0, n.find_first_not_of(blancs));
  n.erase(n.find_last_not_of(blancs) + 1);
  RefuseInclusionCyclique(n, CheminCanonique(n));
  auto flot = std::make_unique<std::ifstream>(n.c_str());
  nom_fichier_courant = n;
  if (!flot->is_open())
  {
    const bool fr = ParaGlob::Francais();
    if (fr)
      std::cout << " cas d'un fichier decrit par la commande < " << '\n'
                << " erreur en ouverture du fichier = " << n << std::endl;
    else
      std::cout << " case of an include file, introduced by the command  < " << '\n'
                << " error in opening the file  = " << n << std::endl;
    // the record that asks for it: the file being read stays on top of the stack
    if (fichier_courant != nullptr)
      std::cout << (fr ? " fichier " : " file ") << fichier_courant->nom << (fr ? " ligne " : " line ")
                << fichier_courant->numero_ligne << " : < " << n << std::endl;
    Sortie(1);
  }
  fichier_courant = new PointFich(fichier_courant, flot_fichier, n);
  flot_fichier = flot.release();
}

void UtilLecture::RefuseInclusionCyclique(const std::string& nom, const std::string& chemin) const
{
  if (chemin.empty())
    return;
  bool ouvert = false;
  for (const PointFich* p = fichier_courant; p != nullptr && !ouvert; p = p->precedent)
    ouvert = (p->chemin == chemin);
  if (!ouvert)
    return;
  // the chain from the main file down to the refused include
  std::string chaine = nom;
  for (const PointFich* p = fichier_courant; p != nullptr; p = p->precedent)
    chaine = p->nom + " -> " + chaine;
  if (ParaGlob::Francais())
    std::cout << " cas d'un fichier decrit par la commande < " << '\n'
              << " inclusion cyclique : le fichier " << nom << " est deja en cours de lecture " << '\n'
              << " chaine des inclusions : " << chaine << std::endl;
  else
    std::cout << " case of an include file, introduced by the command  < " << '\n'
              << " cyclic include: the file " << nom << " is already being read " << '\n'
              << " chain of includes: " << chaine << std::endl;
  Sortie(1);
}

void UtilLecture::FermetureFichier(int& fin)
{
  if (fichier_courant == nullptr || fichier_courant->precedent == nullptr)
  {
    fin = 1;
    return;
  }
  delete flot_fichier;
  flot_fichier = fichier_courant->flot_retour;
  PointFich* haut = fichier_courant;
  fichier_courant = haut->precedent;
  delete haut;
  nom_fichier_courant = fichier_courant->nom;
  fin = 0;
}

void UtilLecture::LibererPile()
{
  while (fichier_courant != nullptr)
  {
    PointFich* haut = fichier_courant;
    // an included file's stream is this reader's; the main file's stream is its own entry's
    delete flot_fichier;
    flot_fichier = haut->precedent ? haut->flot_retour : nullptr;
    fichier_courant = haut->precedent;
    delete haut;
  }
  delete flot_fichier;
  flot_fichier = nullptr;
}

void UtilLecture::Raffraichir_pointInfo()
{
  if (flot_fichier == nullptr || fichier_courant == nullptr)
    return;
  // at the end of the file the position is still that of the end
  flot_fichier->clear();
  const std::streampos position = flot_fichier->tellg();
  const std::string nom = fichier_courant->nom;
  auto nouveau = std::make_unique<std::ifstream>(nom.c_str());
  if (!nouveau->is_open())
  {
    if (ParaGlob::Francais())
      std::cout << "\n erreur en re-ouverture du fichier " << nom << std::endl;
    else
      std::cout << "\n error in re-opening of the file   " << nom << std::endl;
    Sortie(1);
  }
  nouveau->clear();
  if (position != std::streampos(-1))
    nouveau->seekg(position);
  if (fichier_courant->precedent == nullptr)
    fichier_courant->flot_retour = nouveau.get();
  delete flot_fichier;
  flot_fichier = nouveau.release();
}

void UtilLecture::Cherche(const char* texte)
{
  const std::string t(texte ? texte : "");
  do
    NouvelleDonnee();
  while (ligne_filtree.find(t) == std::string::npos);
}

void UtilLecture::MessageBuffer(const std::string& message)
{
  std::cout << "\n****** " << message << "******** " << '\n'
            << "\n**  information sur les buffers  **" << '\n'
            << " contenu de la ligne courante filtree lue =  " << ligne_filtree << '\n'
            << " contenu de la ligne courante non filtree lue =  " << ligne_non_filtree << '\n'
            << "racine du fichier principal =    " << racine << '\n'
            << " fichier courant ouvert en lecture =     " << nom_fichier_courant << '\n';
  if (fichier_courant != nullptr)
    std::cout << " numero de la ligne  courante =    " << fichier_courant->numero_ligne << '\n';
  std::cout << std::endl;
}

void UtilLecture::ErreurLecture(const ErrNouvelleDonnee& e, const std::string& message)
{
  std::cout << "\n***** erreur en lecture *********" << '\n' << message << '\n';
  if (e.code == 1)
    std::cout << " fin de fichier atteinte" << '\n';
  else if (e.code == -1)
    std::cout << "erreur de lecture \n";
  else
    std::cout << " cas non prevu\n ";
  std::cout << " contenu de la ligne courante filtree lue " << ligne_filtree << '\n'
            << " contenu de la ligne courante non filtree lue " << ligne_non_filtree << '\n'
            << "racine du fichier principal =    " << racine << '\n'
            << " fichier courant ouvert en lecture =    " << nom_fichier_courant << '\n';
  if (fichier_courant != nullptr)
    std::cout << " numero de la ligne  courante =    " << fichier_courant->numero_ligne << '\n';
  std::cout << std::endl;
}

void UtilLecture::AfficheEnreg() const { std::cout << ligne_filtree << '\n'; }

const char* UtilLecture::RacineNom() const { return racine.c_str(); }
