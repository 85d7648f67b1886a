#include "frame/Verif_ecriture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

// The message of a failed write; erreur: the errno of the failed call, 0 when unknown.
void Message_ecriture(const std::string& nom, int erreur)
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur en ecriture du fichier " << nom;
  else
    std::cout << "\n error when writing the file " << nom;
  if (erreur != 0)
    std::cout << " (" << std::strerror(erreur) << ")";
  std::cout << std::endl;
}

// Closes the file when it is open; true when no write and no close failed. erreur: the
// errno of the failed close.
bool Fermeture(std::ofstream& sort, int& erreur)
{
  erreur = 0;
  if (!sort.is_open())
    return !sort.fail();
  const bool avant = !sort.fail();
  errno = 0;
  sort.close();
  if (sort.fail() && avant)
    erreur = errno;
  return !sort.fail();
}

}  // namespace

bool Ecriture_reussie(const std::ostream& sort, const std::string& nom)
{
  if (!sort.fail())
    return true;
  Message_ecriture(nom, 0);
  return false;
}

void Verif_ecriture(const std::ostream& sort, const std::string& nom)
{
  if (!Ecriture_reussie(sort, nom))
    Sortie(1);
}

bool Vidage_reussi(std::ostream& sort, const std::string& nom)
{
  if (!Ecriture_reussie(sort, nom))
    return false;
  errno = 0;
  sort.flush();
  if (!sort.fail())
    return true;
  Message_ecriture(nom, errno);
  return false;
}

void Verif_vidage(std::ostream& sort, const std::string& nom)
{
  if (!Vidage_reussi(sort, nom))
    Sortie(1);
}

void Fermeture_verifiee(std::ofstream& sort, const std::string& nom)
{
  if (!Fermeture_reussie(sort, nom))
    Sortie(1);
}

bool Fermeture_reussie(std::ofstream& sort, const std::string& nom)
{
  int erreur = 0;
  if (Fermeture(sort, erreur))
    return true;
  Message_ecriture(nom, erreur);
  return false;
}
