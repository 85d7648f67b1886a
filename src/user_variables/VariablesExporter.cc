// The store of user constants and variables: reading of the two blocks of the head of the
// command file.

#include "user_variables/VariablesExporter.h"

#include <iostream>
#include <sstream>
#include <string>

#include "containers/Contient.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// Reads one record of a kind and appends it after the name check.
template <class R>
void LitEnregistrement(UtilLecture& entreePrinc, const VariablesExporter& ve, List_io<R>& liste)
{
  R r;
  *entreePrinc.flot_donnee >> r;
  // The check must come before the append: VerifNomVariable searches the very list about to grow,
  // so a record already stored would find its own name and be taken for a duplicate.
  ve.VerifNomVariable(r.Nom_var_const(), true);
  liste.push_back(r);
}

}  // namespace

// The constants block must precede the variables block. Each reader looks only at the current
// line: without its heading it returns and leaves that line in place, and after its block it moves
// one line on, where the next reader starts.
void VariablesExporter::LectureVariablesExporter(UtilLecture* entreePrinc)
{
  if (ParaGlob::NiveauImpression() > 4)
    std::cout << " debut de lecture des constantes et variables a exporter globalement " << std::endl;
  LecConstantesUtilisateur(*entreePrinc);
  LecVariablesUtilisateur(*entreePrinc);
}

void VariablesExporter::LecConstantesUtilisateur(UtilLecture& entreePrinc)
{
  // Both lists are emptied before the heading test, so a command file without a constants block
  // leaves no constants from an earlier reading.
  li_Q.clear();
  li_nom.clear();
  const char* fin = "fin_Constantes_utilisateurs_";
  if (!Contient(entreePrinc.ligne_filtree, "Constantes_utilisateurs_"))
    return;
  entreePrinc.NouvelleDonnee();
  // Each turn takes one word, then a name and a value if the word is double_, so a line may hold
  // several constants. The closing word needs a line of its own: the loop ends as soon as the
  // current line contains it, whatever else stands there.
  while (!Contient(entreePrinc.ligne_filtree, fin))
  {
    std::string mot;
    *entreePrinc.flot_donnee >> mot;
    std::istream& flot = *entreePrinc.flot_donnee;
    if (flot.rdstate() != std::ios_base::goodbit)
    {
      // Reaching the end of the line is normal, and only a failure without end-of-file is an
      // error. After "double_ C__a 3.5" the next extraction finds nothing, mot stays empty and a
      // new line is loaded.
      if (!flot.eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc.MessageBuffer("** erreur en lecture des constantes utilisateur **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // The closing word alone on its line also reaches end-of-file while being read. It must not
      // trigger another line, or the loop would run past the end of the block.
      if (mot != fin)
      {
        entreePrinc.NouvelleDonnee();
        *entreePrinc.flot_donnee >> mot;
      }
    }
    if (mot == "double_")
    {
      std::string nom;
      double val = 0.;
      *entreePrinc.flot_donnee >> nom >> val;
      // Comparing from position 0 is valid for a name of any length: "C__a" passes, while "C_" or
      // an empty name compares unequal without throwing.
      KV_VERIF(nom.compare(0, 3, "C__") == 0,
               "\n erreur de syntaxe en lecture d'une constante de type double, les 3 premieres lettres "
                   << " devraientt etre un 'C__' et on a lu: " << nom << " !!" << std::endl);
      // li_Q and li_nom grow together, so a value and its name share the same rank.
      li_Q.emplace_back(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(val));
      li_nom.push_back(nom);
    }
    else if (mot != fin)
    {
      std::cout << "\n erreur de lecture du type de constante  " << " on a lu " << mot
                << ", type qui n'est pas etre pris en compte...";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Projet::LecConstantesUtilisateur(... " << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  // Steps over the closing line, so that the variables heading can be the current line for the
  // next reader.
  entreePrinc.NouvelleDonnee();
}

void VariablesExporter::LecVariablesUtilisateur(UtilLecture& entreePrinc)
{
  const char* fin = "fin_Variables_utilisateurs_";
  if (!Contient(entreePrinc.ligne_filtree, "Variables_utilisateurs_"))
    return;
  entreePrinc.NouvelleDonnee();
  while (!Contient(entreePrinc.ligne_filtree, fin))
  {
    std::istream& flot = *entreePrinc.flot_donnee;
    if (flot.rdstate() != std::ios_base::goodbit)
    {
      if (!flot.eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc.MessageBuffer("** erreur en lecture des constantes utilisateur **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc.NouvelleDonnee();
      // The loop condition was tested on the previous line, so the new one is tested here.
      // Otherwise the closing line would go down to the keyword tests, match none and throw.
      if (Contient(entreePrinc.ligne_filtree, fin))
        break;
    }
    // A record whose words are all read leaves the stream at its end only after the next
    // extraction; skip the trailing blanks so that a finished record is seen as such.
    *entreePrinc.flot_donnee >> std::ws;
    // Going back to the top finds the stream no longer good, which loads the next line; a blank
    // line is passed over the same way.
    if (entreePrinc.flot_donnee->eof())
      continue;
    const std::string& ligne = entreePrinc.ligne_filtree;
    // The keyword is searched in the whole line and the first match wins, so all records on one
    // line go to the same list. Only blanks have been extracted so far, which leaves the record's
    // own operator>> to read its words from the first one.
    if (Contient(ligne, "Ddl_noeud_"))
      LitEnregistrement(entreePrinc, *this, list_noeud_type_ddl);
    else if (Contient(ligne, "Ddl_etendu_a_un_noeud_"))
      LitEnregistrement(entreePrinc, *this, list_noeud_type_ddlEtendu);
    else if (Contient(ligne, "Quelconque_a_un_noeud_"))
      LitEnregistrement(entreePrinc, *this, list_noeud_type_quelconque);
    else if (Contient(ligne, "Ddl_a_un_element_"))
      LitEnregistrement(entreePrinc, *this, list_element_type_ddl);
    else if (Contient(ligne, "Particulier_a_un_element_"))
      LitEnregistrement(entreePrinc, *this, list_element_type_particulier);
    else if (Contient(ligne, "Evoluee_a_un_element_"))
      LitEnregistrement(entreePrinc, *this, list_element_type_evoluee);
    else if (Contient(ligne, "Quelconque_face_element_"))
      LitEnregistrement(entreePrinc, *this, list_face_element_type_quelc);
    else if (Contient(ligne, "Quelconque_arete_element_"))
      LitEnregistrement(entreePrinc, *this, list_arete_element_type_quelc);
    else if (Contient(ligne, "Une_composante_Grandeur_globale_"))
      LitEnregistrement(entreePrinc, *this, list_var_glob_sur_grandeur_globale);
    else
    {
      std::cout << "\n erreur de lecture du type de variable  " << " on a lu " << ", type qui n'est pas etre pris en compte...";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Projet::LecVariablesUtilisateur(... " << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  entreePrinc.NouvelleDonnee();
}

namespace {

// Exact, case-sensitive linear search; a template because the lists hold different record types
// that share Nom_var_const.
template <class L>
bool Trouve(const L& liste, const std::string& nom)
{
  for (const auto& v : liste)
    if (v.Nom_var_const() == nom)
      return true;
  return false;
}

}  // namespace

// A name must be unique across all nine lists, not just within its kind; the constants in li_nom
// are not searched. Returns true for a free name. For a name already taken it prints the kind that
// holds it, then calls Sortie(1) if arret is true, or returns false so that the caller can decide.
bool VariablesExporter::VerifNomVariable(const std::string& nom, bool arret) const
{
  const char* genre = nullptr;
  if (Trouve(list_noeud_type_ddl, nom)) genre = "Ddl_a_un_noeud";
  else if (Trouve(list_noeud_type_ddlEtendu, nom)) genre = "Ddl_etendu_a_un_noeud";
  else if (Trouve(list_noeud_type_quelconque, nom)) genre = "Quelconque_a_un_noeud";
  else if (Trouve(list_element_type_ddl, nom)) genre = "Ddl_a_un_element";
  else if (Trouve(list_element_type_particulier, nom)) genre = "TypeParticulier_a_un_element";
  else if (Trouve(list_element_type_evoluee, nom)) genre = "TypeEvoluee_a_un_element";
  else if (Trouve(list_face_element_type_quelc, nom)) genre = "Quelconque_face_element_";
  else if (Trouve(list_arete_element_type_quelc, nom)) genre = "Quelconque_arete_element_";
  else if (Trouve(list_var_glob_sur_grandeur_globale, nom)) genre = "Une_composante_Grandeur_globale_";
  if (genre == nullptr)
    return true;
  std::cout << "\n *** erreur en lecture d'une variable utilisateur: " << genre << "  "
            << " on a deja lue une variable de meme nom = " << nom;
  if (arret)
    Sortie(1);
  return false;
}
