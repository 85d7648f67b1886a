// Keyword parameters read from the current record.

#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace {

// Message of a keyword found on the record but not next in the record stream.
void MotInattendu(const UtilLecture& lec, const std::string& mot_cle, const std::string& lu,
                  const std::string& nom_appelant)
{
  // The word shown as read is empty when nothing was left on the record stream, for instance when
  // an earlier read had already taken the keyword.
  std::cout << "\n erreur en lecture du parametre " << mot_cle << "\n on attendait la chaine " << mot_cle
            << " au lieu de: " << lu << " (enregistrement : " << lec.ligne_filtree << ")"
            << (ParaGlob::Francais() ? ", fichier " : ", file ") << lec.Nom_fichier_courant()
            << (ParaGlob::Francais() ? " ligne " : " line ") << lec.Numero_ligne_courante() << "\n "
            << nom_appelant << "( ... " << std::endl;
  // The callers go straight on to read the value after this call, so they rely on Sortie(1) not
  // coming back.
  Sortie(1);
}

// Message of a keyword whose value is missing or is not a number.
void ValeurIllisible(const UtilLecture& lec, const std::string& mot_cle, const std::string& nom_appelant)
{
  // The refused text is taken again from ligne_filtree because flot_donnee has failed by now and
  // would extract nothing. The callers have already found mot_cle in the record, so find gives a
  // real position: with keyword "nb=" and record "nb= abc", reste holds " abc" and lu becomes
  // "abc".
  std::istringstream reste(lec.ligne_filtree.substr(lec.ligne_filtree.find(mot_cle) + mot_cle.size()));
  std::string lu;
  reste >> lu;
  std::cout << "\n erreur en lecture de la valeur du parametre " << mot_cle << " (enregistrement : " << lec.ligne_filtree
            << ")" << (lu.empty() ? std::string(" : sa valeur manque") : " : on attendait un nombre au lieu de \"" + lu + "\"")
            << "\n " << nom_appelant << "( ... " << std::endl
            << (ParaGlob::Francais() ? " fichier " : " file ") << lec.Nom_fichier_courant()
            << (ParaGlob::Francais() ? " ligne " : " line ") << lec.Numero_ligne_courante() << std::endl;
  Sortie(1);
}

}  // namespace

// Optional parameter: returns false with the default when the keyword is absent, true once a value
// has been read. Although const, it advances flot_donnee, so parameters sharing a record must be
// asked for in the order in which they are written. Passing min >= max switches off both the
// unreadable value check and the range check.
bool UtilLecture::Lecture_un_parametre_int(int val_defaut, const std::string& nom_appelant, int min,
                                           int max, std::string& mot_cle, int& param) const
{
  // This finds mot_cle anywhere in the record, even inside a longer word, while the extraction
  // below takes a whole word. With keyword "nb=", the record "nb= 3" is accepted but "nb=3" is
  // refused, since the word read is "nb=3".
  if (ligne_filtree.find(mot_cle) == std::string::npos)
  {
    // The default is not compared with the bounds, and nothing is taken from flot_donnee, so
    // another keyword can still be tried on this record.
    param = val_defaut;
    return false;
  }
  std::string mot;
  *flot_donnee >> mot;
  if (mot != mot_cle)
    MotInattendu(*this, mot_cle, mot, nom_appelant);
  *flot_donnee >> param;
  // within a range, a value that could not be read is named as such, not as 0 out of it
  if (min < max && flot_donnee->fail())
    ValeurIllisible(*this, mot_cle, nom_appelant);
  // Both bounds are accepted: with 1 and 3, the values 1 and 3 pass and 4 stops the run. A number
  // too large for an int never gets here, as its extraction fails first.
  if (min < max && (param < min || param > max))
  {
    std::cout << "\n erreur en lecture du parametre " << mot_cle << "\n pour l'instant seuls les types "
              << min << " a " << max << " sont implantes, valeur lue:  " << param << "\n "
              << nom_appelant << "( ... " << std::endl
              << (ParaGlob::Francais() ? " fichier " : " file ") << Nom_fichier_courant()
              << (ParaGlob::Francais() ? " ligne " : " line ") << Numero_ligne_courante() << std::endl;
    Sortie(1);
  }
  return true;
}

// Same contract as the integer version, with real bounds that are also inclusive.
bool UtilLecture::Lecture_un_parametre_double(double val_defaut, const std::string& nom_appelant,
                                              double min, double max, const std::string& mot_cle,
                                              double& param) const
{
  if (ligne_filtree.find(mot_cle) == std::string::npos)
  {
    param = val_defaut;
    return false;
  }
  std::string mot;
  *flot_donnee >> mot;
  if (mot != mot_cle)
    MotInattendu(*this, mot_cle, mot, nom_appelant);
  *flot_donnee >> param;
  // The failure is tested before the range because unreadable text leaves 0 in param, which bounds
  // such as 0 and 1 would accept.
  if (max > min && flot_donnee->fail())
    ValeurIllisible(*this, mot_cle, nom_appelant);
  if (max > min && (min > param || param > max))
  {
    std::cout << "\n erreur en lecture du parametre " << mot_cle << "\n pour l'instant seuls les types "
              << min << " a " << max << " sont implantes, valeur lue:  " << param << "\n "
              << nom_appelant << "( ... " << std::endl
              << (ParaGlob::Francais() ? " fichier " : " file ") << Nom_fichier_courant()
              << (ParaGlob::Francais() ? " ligne " : " line ") << Numero_ligne_courante() << std::endl;
    Sortie(1);
  }
  return true;
}

namespace {

// The place of the current record, for the keyword refusals: the keyword expected is
// often on a record that holds several.
std::string Lieu_du_mot_cle(const UtilLecture& lec)
{
  const bool fr = ParaGlob::Francais();
  return (fr ? ", fichier " : ", file ") + lec.Nom_fichier_courant() + (fr ? " ligne " : " line ") +
         std::to_string(lec.Numero_ligne_courante());
}

}  // namespace

// Mandatory keyword: it either stops the run or returns true, leaving flot_donnee just after the
// keyword, ready for its value.
bool UtilLecture::Lecture_et_verif_mot_cle(const std::string& nom_appelant, const std::string& mot_cle) const
{
  if (ligne_filtree.find(mot_cle) == std::string::npos)
  {
    // the record's text between quotes, apart from the place and the caller
    const std::size_t debut = ligne_filtree.find_first_not_of(" \t");
    const std::size_t fin = ligne_filtree.find_last_not_of(" \t\r\n");
    // A blank record gives an empty text; otherwise the length includes both ends: for "  abc ",
    // debut is 2, fin is 4 and 3 characters are kept.
    const std::string texte = debut == std::string::npos ? std::string() : ligne_filtree.substr(debut, fin - debut + 1);
    std::cout << "\n erreur en lecture du mot cle " << mot_cle << "\n il n'existe pas sur la ligne \"" << texte
              << "\"" << Lieu_du_mot_cle(*this) << "\n (" << nom_appelant << ")\n";
    Sortie(1);
  }
  std::string mot;
  *flot_donnee >> mot;
  // The keyword is on the record but another word comes first: looking for "b" on the record "a b"
  // reads "a" and is refused.
  if (mot != mot_cle)
  {
    std::cout << "\n erreur en lecture du mot cle " << mot_cle << "\n on a lu \"" << mot << "\""
              << Lieu_du_mot_cle(*this) << "\n (" << nom_appelant << ")\n";
    Sortie(1);
  }
  return true;
}

// The string is a single word: extraction stops at the first blank, and what follows stays on the
// stream for the next read.
bool UtilLecture::Lecture_mot_cle_et_string(const std::string& nom_appelant, const std::string& mot_cle,
                                            std::string& chaine) const
{
  Lecture_et_verif_mot_cle(nom_appelant, mot_cle);
  *flot_donnee >> chaine;
  return true;
}

// To be called after the last expected item. Trailing blanks are accepted, but one more word stops
// the run. On return the extraction has failed, so the record can be read again only once its
// stream is rebuilt, as FlotDebutDonnee does.
void UtilLecture::Fin_enregistrement(const std::string& apres) const
{
  std::string mot;
  if (!(*flot_donnee >> mot))
    return;
  std::cout << "\n erreur en lecture : le mot \"" << mot << "\" est en trop apres " << apres << Lieu_du_mot_cle(*this)
            << "\n enregistrement lu : " << ligne_filtree << std::endl;
  Sortie(1);
}
