// Reading, printing and restart of the parts the orthotropic laws share.

#include "laws/orthotropic/LectureParametresOrtho.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {
// Unset marker of a parameter.
const double para_non_defini = -ConstMath::trespetit;
}  // namespace

// The name carries the ownership: "_" marks a function defined in place and owned by the law,
// another name one that belongs to the registry and is only pointed to. Libere, Copie,
// Affiche_para and Lecture_para test this before they delete, clone or print. A null pointer,
// found where a parameter is a number, answers false.
bool LectureParametresOrtho::Interne(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// Each entry must be null or point to a live function, since its name is read to decide on the
// delete; shared functions are just forgotten.
void LectureParametresOrtho::Libere(Fonction_nD** fct_para, int nb)
{
  for (int p = 0; p < nb; ++p)
  {
    if (Interne(fct_para[p]))
      delete fct_para[p];
    fct_para[p] = nullptr;
  }
}

// Overwrites fct_para without freeing it, so the destination must own nothing at the call. Owned
// functions are cloned to keep two laws from deleting the same object.
bool LectureParametresOrtho::Copie(const double* para_a, Fonction_nD* const* fct_a, double* para,
                                   Fonction_nD** fct_para, int nb)
{
  bool constants = true;
  for (int p = 0; p < nb; ++p)
  {
    para[p] = para_a[p];
    fct_para[p] = Interne(fct_a[p]) ? Fonction_nD::New_Fonction_nD(*fct_a[p]) : fct_a[p];
    if (fct_para[p] != nullptr)
      constants = false;
  }
  return constants;
}

// Compares whole words: for a parameter E1, "E1=" matches but "E1" alone does not, unless the law
// lists it in mots.
bool LectureParametresOrtho::Mot_de_la_loi(const std::string& mot) const
{
  for (int i = 0; i < nb_mots; ++i)
    if (mot == mots[i])
      return true;
  for (int p = 0; p < nb_para; ++p)
    if (mot == std::string(noms_para[p]) + "=")
      return true;
  return false;
}

// After the two keywords, a name known to the registry gives the shared function at once.
// Otherwise f is taken as a kind of function, its definition is read from the input, and the
// caller becomes the owner.
Fonction_nD* LectureParametresOrtho::Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                     const std::string& appelant, const std::string& cle,
                                                     const std::string& cle_fct, bool& interne)
{
  entreePrinc->Lecture_et_verif_mot_cle(appelant, cle);
  std::string f;
  entreePrinc->Lecture_mot_cle_et_string(appelant, cle_fct, f);
  interne = false;
  lesFonctionsnD.Verif_nom_ou_type(f, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
  if (lesFonctionsnD.Existe(f))
    return lesFonctionsnD.Trouve(f);
  Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(f));
  // Held by a unique_ptr until the release, so an exception during the reading or the scalar check
  // deletes it.
  std::unique_ptr<Fonction_nD> nouvelle(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(f)));
  nouvelle->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
  lesFonctionsnD.Lien_fonction(nouvelle.get());
  if (nouvelle->NbComposante() != 1)
  {
    std::cout << "\n erreur en lecture, la fonction " << f << " est une fonction vectorielle a   "
              << nouvelle->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
              << " elle n'est donc pas utilisable !! ";
    entreePrinc->MessageBuffer(std::string("\n**erreur08** \n") + appelant + "(...");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  interne = true;
  return nouvelle.release();
}

// Uses up the record's stream, so nothing more can be read from this record afterwards. Words
// foreign to the law pass without error here.
void LectureParametresOrtho::Verifie_reste(UtilLecture* entreePrinc) const
{
  Verifie_reste_de(entreePrinc, *entreePrinc->flot_donnee);
}

void LectureParametresOrtho::Verifie_reste_de(UtilLecture* entreePrinc, std::istream& reste) const
{
  std::string mot;
  while (reste >> mot)
    if (Mot_de_la_loi(mot))
    {
      std::cout << "\n erreur en lecture: le mot cle " << mot
                << " reste non lu sur la ligne, il n'est pas a sa place "
                << "\n " << nom_loi << "::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
      entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
}

void LectureParametresOrtho::Verifie_fin_du_record(UtilLecture* entreePrinc, Enum_comp loi) const
{
  // a keyword of the law is named first, wherever it stands on the rest
  std::string reste;
  // The rest is kept as text because it is searched twice and the first search exhausts its
  // stream. With "12 E2=" left over, the first search reports E2=; with "12 abc" it finds nothing
  // and the second reports 12.
  std::getline(*entreePrinc->flot_donnee, reste);
  std::istringstream mots(reste);
  Verifie_reste_de(entreePrinc, mots);
  std::istringstream autres(reste);
  std::string mot;
  if (autres >> mot)
    VerifCoefLoi::Mot_de_trop(*entreePrinc, loi, mot, "les coefficients");
}

// Takes the parameters in the order of noms_para. A function closes its record unless it belongs
// to the last parameter: with E2 as a function, E1 and E2 share the first record and E3 starts the
// next. The frame's record follows, then the settings block if it is asked for. An error throws
// and leaves the parameters already read in place.
void LectureParametresOrtho::Lecture(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                     const std::string& appelant, double* para, Fonction_nD** fct_para,
                                     bool& constants, std::string& nom_repere, const Reglages& reglages,
                                     const Reglage_propre& propre, Enum_comp loi) const
{
  constants = true;
  // The loop fills fct_para without deleting, and a parameter read as a number relies on its entry
  // being null already.
  Libere(fct_para, nb_para);
  bool fin_par_fonction_interne = false;  // a function defined in place ends the record
  for (int p = 0; p < nb_para; ++p)
  {
    const std::string nom = noms_para[p];
    const std::string cle = nom + "=", cle_fct = nom + "_fonction_nD:";
    // The function keyword is searched first because its record also holds cle: "E2=
    // E2_fonction_nD:" contains "E2=".
    if (entreePrinc->ligne_filtree.find(cle_fct) != std::string::npos)
    {
      constants = false;
      bool interne = false;
      fct_para[p] = Lecture_fonction(entreePrinc, lesFonctionsnD, appelant, cle, cle_fct, interne);
      fin_par_fonction_interne = interne && p == nb_para - 1;
      // the last parameter's function ends the parameters' record
      if (p != nb_para - 1)
      {
        // A registry function leaves the rest of the line unread, so a misplaced keyword there
        // must be caught before the next record replaces it.
        if (!interne)
          Verifie_reste(entreePrinc);
        entreePrinc->NouvelleDonnee();
      }
    }
    else if (nom[0] == 'E')
    {
      // a modulus E: any positive value, whatever the units of the data
      const bool lu = entreePrinc->Lecture_un_parametre_double(para_non_defini, appelant, 0., 0., cle, para[p]);
      if (!lu)
      {
        entreePrinc->MessageBuffer("**erreur en lecture**  " + cle);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      VerifCoefLoi::Verifie(*entreePrinc, loi, cle, para[p], VerifCoefLoi::STRICTEMENT_POSITIF);
    }
    else
    {
      // Searching before the strict reading lets an absent parameter be put back to the unset
      // marker, which Test_complet recognises.
      if (entreePrinc->ligne_filtree.find(cle) == std::string::npos)
      {
        para[p] = para_non_defini;
        entreePrinc->MessageBuffer("**erreur en lecture**  " + cle);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc->Lecture_et_verif_mot_cle(appelant, cle);
      // a shear modulus G, or a Poisson's ratio nu
      para[p] = VerifCoefLoi::Lit(*entreePrinc, loi, cle,
                                  nom[0] == 'G' ? VerifCoefLoi::STRICTEMENT_POSITIF : VerifCoefLoi::FINI);
    }
  }
  // After a definition in place the rest is searched only for words of this law; otherwise any
  // leftover word or number is refused.
  if (fin_par_fonction_interne)
    Verifie_reste(entreePrinc);
  else
    Verifie_fin_du_record(entreePrinc, loi);
  entreePrinc->NouvelleDonnee();
  entreePrinc->Lecture_mot_cle_et_string(appelant, "nom_repere_associe_", nom_repere);
  // reglages holds references, so its const does not prevent this write to the law's own member. A
  // case set by an earlier reading is thus cleared, while type_transport and sortie_post keep
  // their values unless the block gives them.
  reglages.cas_calcul = 0;
  if (entreePrinc->ligne_filtree.find("avec_parametres_de_reglage_") != std::string::npos)
  {
    entreePrinc->Lecture_et_verif_mot_cle(appelant, "avec_parametres_de_reglage_");
    // The opening keyword must end its record, because the settings start on the next one.
    Verifie_fin_du_record(entreePrinc, loi);
    Lecture_reglages(entreePrinc, reglages, propre, loi);
  }
  else
    Verifie_fin_du_record(entreePrinc, loi);
  Verifie_reste(entreePrinc);
}

void LectureParametresOrtho::Lit_entier(UtilLecture* entreePrinc, const std::string& mot, int& v)
{
  *entreePrinc->flot_donnee >> v;
  if (entreePrinc->flot_donnee->fail())
  {
    entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void LectureParametresOrtho::Lit_reel(UtilLecture* entreePrinc, const std::string& mot, double& v)
{
  *entreePrinc->flot_donnee >> v;
  if (entreePrinc->flot_donnee->fail())
  {
    entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

// Reads word by word, over as many records as needed, until fin_parametres_reglage_. A word that
// is not one of the common settings goes to propre, which must read the value itself and answer
// true; false makes the word an error.
void LectureParametresOrtho::Lecture_reglages(UtilLecture* entreePrinc, const Reglages& reglages,
                                              const Reglage_propre& propre, Enum_comp loi) const
{
  MotCle motCle(Tableau<std::string>{});
  std::vector<std::string> lus;  // each setting is given once
  entreePrinc->NouvelleDonnee();
  for (;;)
  {
    // A global keyword on the record means the closing word was left out; without this stop the
    // loop would take the following data for settings.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de reglage : on n'a pas trouve le mot cle "
                << " fin_parametres_reglage_ et par contre la ligne courante contient un mot cle global  ";
      entreePrinc->MessageBuffer(std::string("** erreur5 des parametres de reglage de la loi de comportement de ") +
                                 nom_loi + " **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    if (entreePrinc->flot_donnee->fail())
    {
      // The end of a record is not an error, as the block continues on the next one; another
      // stream failure is.
      if (entreePrinc->flot_donnee->eof())
      {
        entreePrinc->NouvelleDonnee();
        continue;
      }
      std::cout << "\n erreur de lecture inconnue  ";
      entreePrinc->MessageBuffer(std::string("** erreur4 des parametres de reglage de la loi de comportement de ") +
                                 nom_loi + " **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (mot == "fin_parametres_reglage_")
      break;
    VerifCoefLoi::Une_seule_fois(*entreePrinc, loi, mot, lus);
    if (mot == "type_transport_")
    {
      int& type_transport = reglages.type_transport;
      Lit_entier(entreePrinc, mot, type_transport);
      if (type_transport != 0 && type_transport != 1)
      {
        std::cout << "\n le type de transport lue pour la loi de " << nom_loi << ":  " << type_transport
                  << " n'est pas acceptable (uniquement 0 ou 1), on utilise le type par defaut (0)"
                  << " qui correspond a un transport de type  contravariant ";
        type_transport = 0;
      }
    }
    else if (mot == "seule_deviatorique")
    {
      // The two words cancel each other: after seule_spherique cas_calcul is 2, and
      // seule_deviatorique then brings it to 0, the full calculation, instead of 1.
      reglages.cas_calcul = (reglages.cas_calcul == 2) ? 0 : 1;
    }
    else if (mot == "seule_spherique")
    {
      reglages.cas_calcul = (reglages.cas_calcul == 1) ? 0 : 2;
    }
    else if (mot == "sortie_post_")
    {
      Lit_entier(entreePrinc, mot, reglages.sortie_post);
    }
    else if (!propre(mot))
    {
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << mot << "\n";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n " << nom_loi << "::LectureDonneesParticulieres(UtilLecture * entreePrinc) " << fin_inconnu;
      entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

// Goes on after a failed check so that all the reasons are printed together. ret brings in the
// result of earlier checks and is either kept or set to 0.
int LectureParametresOrtho::Test_complet(int ret, const double* para, Fonction_nD* const* fct_para, int cas_calcul,
                                         const std::string& nom_repere) const
{
  // The exact comparison works because the marker is assigned as a constant and not computed. A
  // parameter given by a function may keep the marker in para.
  for (int p = 0; p < nb_para; ++p)
    if (para[p] == para_non_defini && fct_para[p] == nullptr)
    {
      std::cout << noms_para[p] << "= "
                << " n'est pas defini \n ";
      ret = 0;
    }
  if (cas_calcul < 0 || cas_calcul > 2)
  {
    std::cout << "\n l'indicateur de calcul cas_calcul= " << cas_calcul << " n'est pas correcte "
              << "\n ceci pour la " << nom_loi;
    ret = 0;
  }
  if (nom_repere.empty())
  {
    std::cout << "\n le nom du repere assoce  n'est pas defini "
              << "\n ceci pour la " << nom_loi;
    ret = 0;
  }
  if (ret == 0)
    std::cout << "\n loi ortho elastique incomplete : ";
  return ret;
}

void LectureParametresOrtho::Affiche_para(const double* para, Fonction_nD* const* fct_para) const
{
  for (int p = 0; p < nb_para; ++p)
  {
    std::cout << noms_para[p] << "= ";
    if (fct_para[p] != nullptr)
    {
      std::cout << noms_para[p] << "_fonction_nD:"
                << " ";
      if (Interne(fct_para[p]))
        fct_para[p]->Affiche(0);
      else
        std::cout << fct_para[p]->NomFonction();
      std::cout << "\n";
    }
    else
    {
      std::cout << para[p] << " ";
    }
  }
}

void LectureParametresOrtho::Affiche_cas(int cas_calcul)
{
  if (cas_calcul == 1)
    std::cout << "\n calcul uniquement deviatorique ";
  else if (cas_calcul == 2)
    std::cout << " calcul uniquement spherique ";
  else if (cas_calcul != 0)
    std::cout << " cas de calcul mal defini !! ";
}

// Gives each parameter two words, "E1= 100000" or "E1= E1_fonction_nD:", the latter followed by
// the function's own record. Lecture_para depends on this layout and on the order of noms_para.
void LectureParametresOrtho::Ecriture_para(std::ostream& sort, int cas, const double* para,
                                           Fonction_nD* const* fct_para) const
{
  for (int p = 0; p < nb_para; ++p)
  {
    sort << noms_para[p] << "= ";
    if (fct_para[p] == nullptr)
    {
      sort << para[p] << " ";
    }
    else
    {
      sort << noms_para[p] << "_fonction_nD:"
           << " ";
      LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fct_para[p]);
      sort << "\n";
    }
  }
}

// The restart words are seul_..., not the seule_... of the input data. Lecture_repere compares
// with these same spellings, so both methods must change together.
void LectureParametresOrtho::Ecriture_repere(std::ostream& sort, const std::string& nom_repere, int cas_calcul)
{
  sort << "\n nom_repere_associe_ " << nom_repere;
  if (cas_calcul == 1)
    sort << "\n seul_deviatorique ";
  else if (cas_calcul == 2)
    sort << " seul_spherique ";
}

void LectureParametresOrtho::Lecture_para(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD, double* para,
                                          Fonction_nD** fct_para, bool& constants) const
{
  constants = true;
  std::string mot;
  for (int p = 0; p < nb_para; ++p)
  {
    // The name is read and then overwritten by the second word, which is either the function
    // keyword or the number as text.
    ent >> mot >> mot;
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture du parametre " << noms_para[p] << "\n " << nom_loi
                                                                   << "::Lecture_base_info_loi(.. ");
    if (mot == std::string(noms_para[p]) + "_fonction_nD:")
    {
      fct_para[p] = lesFonctionsnD.Lecture_pour_base_info(ent, cas, fct_para[p]);
      constants = false;
    }
    else
    {
      if (Interne(fct_para[p]))
        delete fct_para[p];
      fct_para[p] = nullptr;
      para[p] = ChangeReel(mot);
    }
  }
}

void LectureParametresOrtho::Lecture_repere(std::istream& ent, std::string& nom_repere, int& cas_calcul)
{
  std::string mot;
  // The case word is optional, so the word after the name is read before its meaning is known, and
  // one more is read if it was a case. On return the label that follows (type_transport: in the 2D
  // law) is consumed, and the caller reads its value directly.
  ent >> mot >> nom_repere >> mot;
  cas_calcul = 0;
  if (mot == "seul_deviatorique")
  {
    cas_calcul = 1;
    ent >> mot;
  }
  else if (mot == "seul_spherique")
  {
    cas_calcul = 2;
    ent >> mot;
  }
}

// Evaluates the four conditions without stopping at a failure, and dire has no effect on the
// result. E1 and E2 are divisors and must not be zero. With E = 100000, 50000, 20000 and nu = 0.2,
// 0.3, 0.1, a = 0.02, b = 0.004, c = 0.018 and d = 0.9556, so all hold.
bool LectureParametresOrtho::Convexite(const double* p, bool dire)
{
  const double e1 = p[0], e2 = p[1], e3 = p[2], n12 = p[3], n13 = p[4], n23 = p[5];
  bool ok = true;
  const double a = n12 * n12 * e2 / e1;
  if (a >= 1.)
  {
    if (dire)
      std::cout << "\n attention nu12*nu12*E2/E1 = " << a << ", etant superieur a 1. "
                << " le potentiel n'est pas strictement convexe! ";
    ok = false;
  }
  const double b = n23 * n23 * e3 / e2;
  if (b >= 1.)
  {
    if (dire)
      std::cout << "\n attention nu23*nu23*E3/E2 = " << b << ", etant superieur a 1. "
                << " le potentiel n'est pas strictement convexe! ";
    ok = false;
  }
  const double c = n13 * n13 * e3 / e1;
  if (c >= 1.)
  {
    if (dire)
      std::cout << "\n attention nu13*nu13*E3/E1 = " << c << ", etant superieur a 1. "
                << " le potentiel n'est pas strictement convexe! ";
    ok = false;
  }
  // the determinant of the compliance block times E1 E2 E3
  const double d = 1. - n12 * n12 * e2 / e1 - n13 * n13 * e3 / e1 - n23 * n23 * e3 / e2 - 2. * n12 * n13 * n23 * e3 / e1;
  // The pairwise tests are not enough: with equal moduli and the three ratios at 0.6, a, b and c
  // are 0.36 but d = 1 - 1.08 - 0.432 = -0.512.
  if (d <= 0.)
  {
    if (dire)
      std::cout << "\n attention:  1. - nu12*nu13*nu23*(E3/E1-E2/E1*E3/E2)"
                << " - nu12*nu12 * E2/E1 - nu13*nu13 * E3/E1 - nu23*nu23 * E3/E2 = " << d
                << ", etant inferieur ou egal a 0 "
                << " le potentiel n'est pas strictement convexe! ";
    ok = false;
  }
  return ok;
}
