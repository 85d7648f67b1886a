#ifndef VERIFCOEFLOI_H
#define VERIFCOEFLOI_H

// Checks at reading of the coefficients of a law: a coefficient that is not a finite
// number, or that lies out of the range its law needs, stops the reading with a message
// naming the law, the coefficient and its value, then the file and its line (the reader's
// MessageBuffer), and throws UtilLecture::ErrNouvelleDonnee(-1).

#include <initializer_list>
#include <string>
#include <vector>

#include "enums/Enum_comp.h"

class Loi_comp_abstraite;
class UtilLecture;

class VerifCoefLoi
{
 public:
  // The range a coefficient needs.
  enum Domaine
  {
    STRICTEMENT_POSITIF,  // > 0: a modulus, a viscosity, a bulk modulus
    POSITIF_OU_NUL,       // >= 0
    POISSON,              // ]-1, 0.5[: Poisson's ratio of an isotropic law
    FINI                  // any finite value
  };

  // Checks the value v of the coefficient nom (as written, "E=" for instance).
  static void Verifie(UtilLecture& entree, Enum_comp loi, const std::string& nom, double v, Domaine d);
  // Reads the next word of the current record as the value of nom and checks it.
  static double Lit(UtilLecture& entree, Enum_comp loi, const std::string& nom, Domaine d);
  // A wrapper loi that works on a 3D law: its inner law interne, of dimension dim, must be one.
  static void Verifie_loi_interne_3D(UtilLecture& entree, Enum_comp loi, Enum_comp interne, int dim);
  // A law loi whose computation (besoin: "la methode NEWTON_LOCAL" for instance) drives its inner
  // law interne through the stress and its tangent with respect to the strain: the inner law
  // must give them; the message names the law held by interne, at any depth, that does not.
  static void Verifie_loi_interne_tangente(UtilLecture& entree, Enum_comp loi, const Loi_comp_abstraite& interne,
                                           const std::string& besoin);
  // The rest of the current record once the data of loi are read from it: each word of seuls
  // may stand there once, each of avec_valeur followed by its value; any other word, or a number,
  // stops the reading with the law, the word, what it follows (apres), the file and the line.
  static void Fin_du_record(UtilLecture& entree, Enum_comp loi, std::initializer_list<const char*> seuls = {},
                            std::initializer_list<const char*> avec_valeur = {},
                            const std::string& apres = "les coefficients");
  // The current record, found to hold the keyword mot of loi, holds no other word than mot and
  // those of seuls: another one stops the reading as in Fin_du_record.
  static void Record_du_mot_cle(UtilLecture& entree, Enum_comp loi, const std::string& mot,
                                std::initializer_list<const char*> seuls = {});
  // The current record, found to hold the keyword mot of loi, holds no word after it.
  static void Apres_le_mot_cle(UtilLecture& entree, Enum_comp loi, const std::string& mot);
  // The word mot left where the data of loi end, after apres: stops the reading with the law,
  // the word, the file and the line.
  [[noreturn]] static void Mot_de_trop(UtilLecture& entree, Enum_comp loi, const std::string& mot,
                                       const std::string& apres);
  // The same for a law known by its name nom_loi.
  [[noreturn]] static void Mot_de_trop(UtilLecture& entree, const std::string& nom_loi, const std::string& mot,
                                       const std::string& apres);
  // The word mot of loi, taken once where the law reads it, met again: stops the reading as
  // Mot_de_trop (le mot seule_spherique est de trop apres seule_spherique (une seule fois)).
  [[noreturn]] static void Deja_lu(UtilLecture& entree, Enum_comp loi, const std::string& mot);
  // The word mot read in a block whose words are each taken once: lus holds those read before
  // it; mot met again stops the reading as Deja_lu, else it is added to lus.
  static void Une_seule_fois(UtilLecture& entree, Enum_comp loi, const std::string& mot,
                             std::vector<std::string>& lus);
  // How many times the word mot stands on the current record.
  static int Nombre_sur_le_record(const UtilLecture& entree, const char* mot);
  // The text of the range, as the messages give it.
  static const char* Texte(Domaine d);
};

#endif
