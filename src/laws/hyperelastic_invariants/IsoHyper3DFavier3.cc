// Data of ISOHYPER3DFAVIER3: construction, reading of its block, printing, template,
// completeness, restart record, point record, equivalent moduli and output quantities.

#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The index p follows this order throughout: it links these names to the restart labels, the error
// numbers, para[p] and fct_para[p]. The input and restart records list the parameters in the same
// order, so moving an entry here changes both formats and must be matched in the parallel tables.
const char* const noms_favier3[] = {"K", "Qor", "mur", "mu_inf"};
// Restart labels of the four parameters.
const char* const labels_favier3[] = {"  module_K ", " seuil ", "  pente_origine ", " pente_infini "};
// Numbers of the inline-function reading errors.
const char* const erreurs_favier3[] = {"02", "04", "06", "08"};
// The name "_" marks a function defined inline in the law's own data. This object owns such a
// function: it clones it on copy and deletes it. A function with another name is shared and is
// never deleted here. A null pointer, which stands for a fixed value, gives false, so callers need
// no test of their own.
bool Interne_favier3(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// One keyword serves the data reading, the printing and the restart record, so the three stay in
// step; p = 1 gives "Qor_fonction_nD:". None of the four keywords is contained in another, so
// searching a whole line for one cannot match a different parameter.
std::string Cle_fonction_favier3(int p) { return std::string(noms_favier3[p]) + "_fonction_nD:"; }

// Whether the function has the temperature among its arguments.
bool Avec_temperature_favier3(const Fonction_nD& f)
{
  // Tableau is indexed from 1. An argument counts only if its extended name is empty and its base
  // enum is TEMP; a named quantity built on TEMP is not taken for the temperature itself.
  const Tableau<Ddl_enum_etendu>& args = f.Tab_enu_etendu();
  for (int i = 1; i <= args.Taille(); ++i)
    if (args(i).Nom_vide() && args(i).Enum() == TEMP)
      return true;
  return false;
}

}  // namespace

const double IsoHyper3DFavier3::limite_co2 = 700.;
int IsoHyper3DFavier3::indic_Verif_PoGrenoble_et_var = 0;

// ------------------------------------------------------------------ construction

IsoHyper3DFavier3::IsoHyper3DFavier3()
    : Hyper3D(ISOHYPER3DFAVIER3, CAT_MECANIQUE, false),
      nQor(ConstMath::trespetit),
      gammaQor(ConstMath::trespetit),
      n_mu_inf(ConstMath::trespetit),
      gamma_mu_inf(ConstMath::trespetit)
{
  // trespetit means "not given". TestComplet compares with exactly this value, so a parameter left
  // untouched by the reading is detected as long as no function replaces it.
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = ConstMath::trespetit;
    fct_para[p] = nullptr;
  }
}

// Delegating first gives null functions and unset phase parameters; the four fixed values then
// overwrite the markers. The positivity check made in LectureDonneesParticulieres is not applied
// to values passed this way.
IsoHyper3DFavier3::IsoHyper3DFavier3(double K, double Qor, double mur, double mu_inf) : IsoHyper3DFavier3()
{
  const double v[nb_para] = {K, Qor, mur, mu_inf};
  for (int p = 0; p < nb_para; ++p) para[p] = v[p];
}

IsoHyper3DFavier3::IsoHyper3DFavier3(const IsoHyper3DFavier3& a)
    : Hyper3D(a),
      para_constants(a.para_constants),
      nQor(a.nQor),
      gammaQor(a.gammaQor),
      n_mu_inf(a.n_mu_inf),
      gamma_mu_inf(a.gamma_mu_inf)
{
  // An inline function is cloned because each law deletes its own; copying the pointer would lead
  // to a double delete. A named function is shared between the copies, and a null pointer stays
  // null.
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = a.para[p];
    fct_para[p] = Interne_favier3(a.fct_para[p]) ? Fonction_nD::New_Fonction_nD(*a.fct_para[p]) : a.fct_para[p];
  }
}

IsoHyper3DFavier3::~IsoHyper3DFavier3()
{
  // The loop variable is a reference to the slot, so the reset to null acts on the member array
  // and not on a copy.
  for (Fonction_nD*& f : fct_para)
  {
    if (Interne_favier3(f))
      delete f;
    f = nullptr;
  }
}

double IsoHyper3DFavier3::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

Loi_comp_abstraite::SaveResul* IsoHyper3DFavier3::New_et_Initialise()
{
  // The record is asked to hold parameter values only when at least one of them is a function;
  // fixed values are read from para. Since this depends on para_constants and sortie_post, records
  // must be created after the data or the restart has been read.
  auto* s = new SaveResulIsoHyper3DFavier3(!para_constants);
  if (sortie_post)
    s->Cree_post();
  Insertion_conteneur_dans_save_result(s);
  return s;
}

// ------------------------------------------------------------------ reading

void IsoHyper3DFavier3::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                    LesFonctions_nD& lesFonctionsnD)
{
  const std::string appelant = "IsoHyper3DFavier3::LectureDonneesParticulieres";
  // Starts as true and is lowered by the first parameter given as a function. Resetting it, and
  // freeing any inline function in the loop below, lets the same object be read again without
  // keeping its earlier functions.
  para_constants = true;
  for (int p = 0; p < nb_para; ++p)
  {
    if (Interne_favier3(fct_para[p]))
      delete fct_para[p];
    fct_para[p] = nullptr;
    const std::string cle = Cle_fonction_favier3(p);
    // The keyword is searched in the whole current record, while the values come from the stream
    // in order. With "160000 Qor_fonction_nD: fct1 17000 220", K is read as a number, Qor takes
    // fct1, then mur and mu_inf are read as numbers.
    if (entreePrinc->ligne_filtree.find(cle) != std::string::npos)
    {
      std::string nom;
      entreePrinc->Lecture_mot_cle_et_string(appelant, cle, nom);
      lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
      // A known name gives a borrowed pointer. Otherwise the word is taken as a function type
      // whose definition follows, and the function is created under the name "_" so that this law
      // owns it.
      if (lesFonctionsnD.Existe(nom))
      {
        fct_para[p] = lesFonctionsnD.Trouve(nom);
      }
      else
      {
        Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
        std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
        f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
        lesFonctionsnD.Lien_fonction(f.get());
        // Each parameter is a scalar, so a function with several components is refused. The
        // unique_ptr still owns the function at this point, so the throw below frees it; ownership
        // passes to fct_para only after the test.
        if (f->NbComposante() != 1)
        {
          std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
                    << f->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
                    << " elle n'est donc pas utilisable !! ";
          entreePrinc->MessageBuffer(std::string("\n**erreur") + erreurs_favier3[p] + "** \n" + appelant + "(...");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        fct_para[p] = f.release();
        // the reading goes on after the function's definition, on the next record when
        // nothing is left on its last one (never after the last parameter: the next
        // record may be the next material's)
        std::istream& flot = *entreePrinc->flot_donnee;
        flot >> std::ws;
        if (p != imu_inf && flot.peek() == std::char_traits<char>::eof())
          entreePrinc->NouvelleDonnee();
      }
      // The flag is only ever raised here: one parameter depending on temperature is enough, and a
      // later one without it must not cancel that.
      if (Avec_temperature_favier3(*fct_para[p]))
        thermo_dependant = true;
      para_constants = false;
    }
    else
    {
      *entreePrinc->flot_donnee >> para[p];
      // isfinite also refuses an infinite or NaN value that the extraction itself may have
      // accepted.
      if (entreePrinc->flot_donnee->fail() || !std::isfinite(para[p]))
      {
        std::cout << "\n erreur en lecture du parametre " << noms_favier3[p] << " de la loi ISOHYPER3DFAVIER3 ";
        entreePrinc->MessageBuffer("**erreur en lecture**  " + std::string(noms_favier3[p]));
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // the potential divides by Qor and by mur; K is the bulk modulus
      if (p == iK || p == iQor || p == imur)
        VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), noms_favier3[p], para[p], VerifCoefLoi::STRICTEMENT_POSITIF);
    }
  }
  // Cleared first and set to true only once the four phase values have been read, so a failed
  // reading leaves the phase off. The keyword is looked for in the record that is current after
  // the last parameter, and its values are taken from the next one.
  avec_phase = false;
  if (entreePrinc->ligne_filtree.find("avec_phase") != std::string::npos)
  {
    // the family's options on the parameter record would be lost
    Verifie_reste_options(entreePrinc);
    entreePrinc->NouvelleDonnee();
    *entreePrinc->flot_donnee >> nQor >> gammaQor >> n_mu_inf >> gamma_mu_inf;
    if (entreePrinc->flot_donnee->fail())
    {
      std::cout << "\n erreur en lecture des parametres de la phase de la loi ISOHYPER3DFAVIER3 ";
      entreePrinc->MessageBuffer("**erreur en lecture**  avec_phase");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    avec_phase = true;
  }
  Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ printing

void IsoHyper3DFavier3::Affiche() const
{
  static const char* const labels[] = {" K= ", " Qor= ", " mur_nD= ", " mu_inf= "};
  std::cout << " \n loi de comportement 3D hyperelastique isotrope favier3 : " << Nom_comp(Id_comport())
            << " paramètres : \n";
  for (int p = 0; p < nb_para; ++p)
  {
    // A function takes precedence over para[p], which may still hold the "not given" marker. An
    // inline function is printed with its definition because its name "_" would tell the reader
    // nothing; for a named one the name is enough.
    if (fct_para[p] != nullptr)
    {
      std::cout << "\n " << noms_favier3[p] << " fonction nD:  " << Cle_fonction_favier3(p) << " ";
      if (Interne_favier3(fct_para[p]))
        fct_para[p]->Affiche(0);
      else
        std::cout << fct_para[p]->NomFonction();
    }
    else
    {
      std::cout << labels[p] << para[p];
    }
  }
  if (avec_phase)
    std::cout << "\n cas de la loi avec phase, parametre de la phase: "
              << " nQor= " << nQor << " gammaQor= " << gammaQor << " n_mu_inf= " << n_mu_inf
              << " gamma_mu_inf= " << gamma_mu_inf;
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void IsoHyper3DFavier3::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    const char* const entete =
        "\n#     K         |     Qor     |       mur     |   mu_inf  | avec_phase(falculatif) |";
    const char* const regle = "\n#------------------------------------------------------------------------------------";
    sort << "\n# .......  loi de comportement 3D hyperelastique isotrope favier3  ........";
    // The default answer "o", like "O" or "0", skips the long examples and writes just the short
    // case without phase; any other answer writes both.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# **** exemple de cas AVEC la phase :" << entete
           << "\n     160000           150             17000       220           avec_phase"
           << "\n#    n_Q    |    gamma_Q  |  n_mu  |   gamma_mu  |"
           << "\n      0.25          0.4        0.25        0.4  " << regle
           << "\n# **** exemple de cas AVEC utilisation de fonction nD :" << entete
           << "\n#   16000    Qor_fonction_nD: fct1 17000  mu_inf_fonction_nD: fct2"
           << "\n# chacun des parametres K, Qor, mur et mu_inf peut etre remplace par une fonction nD "
           << "\n# introduite par le mot cle K_fonction_nD:, Qor_fonction_nD:, mur_fonction_nD: ou "
           << "\n# mu_inf_fonction_nD: suivi du nom d'une fonction existante ou du type d'une fonction "
           << "\n# et de sa definition; attention, la loi obtenue n'est alors pas forcement hyperelastique "
           << regle
           << "\n# il est possible d'indiquer 2 parametres specifiques de limite inf "
           << "\n#  limite_inf_Qeps_ : si Qeps < limite_inf_Qeps on considere que l'angle de phase et ses "
           << "\n#                     derivees sont nuls "
           << "\n#  limite_inf_bIIb_ : si bIIb < limite_inf_bIIb, les derivees par rapport a bIIb sont "
           << "\n#                     calculees par differences finies "
           << "\n# ces deux parametres doivent etre dans cet ordre, a la fin des donnees de la loi, et "
           << "\n# avant avec_regularisation_, ex: "
           << "\n#    limite_inf_Qeps_  8.5e-5  limite_inf_bIIb_ 36.e-10 " << regle
           << "\n# il est possible d'indiquer un facteur de regularisation: 1/a est remplace par "
           << "\n# 1/(a+fact_regularisation), par defaut fact_regularisation = 1.e-12, ex: "
           << "\n#    avec_regularisation_  1.e-12 "
           << "\n# ce parametre doit etre avant sortie_post_ " << regle
           << "\n# sortie_post_ suivi de 1 : les grandeurs de travail (dont le potentiel) sont stockees "
           << "\n# pour le post-traitement, par defaut 0, ex: "
           << "\n#    sortie_post_  1 "
           << "\n# ce mot cle est le dernier des donnees de la derniere ligne de la loi " << regle;
    }
    sort << "\n# **** exemple de cas SANS la phase :" << entete
         << "\n    160000           150             17000       220           " << std::endl;
  }
  // These two calls are outside the null test, so the family's options and the general data are
  // still requested when no output file is available.
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ completeness

int IsoHyper3DFavier3::TestComplet()
{
  // The result starts from the general test and can only be lowered to 0. The loops do not stop at
  // the first gap, so every missing parameter is reported in one pass.
  int ret = LoiAbstraiteGeneral::TestComplet();
  for (int p = 0; p < nb_para; ++p)
    if (para[p] == ConstMath::trespetit && fct_para[p] == nullptr)
    {
      std::cout << " \n Le parametre " << noms_favier3[p] << " n'est pas defini pour  la loi "
                << Nom_comp(Id_comport()) << '\n';
      Affiche();
      ret = 0;
    }
  if (avec_phase && (nQor == ConstMath::trespetit || gammaQor == ConstMath::trespetit ||
                     n_mu_inf == ConstMath::trespetit || gamma_mu_inf == ConstMath::trespetit))
  {
    std::cout << " \n Les paramètres de la phase ne sont pas défini pour  la loi " << Nom_comp(Id_comport())
              << '\n';
    Affiche();
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void IsoHyper3DFavier3::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The precision is raised so that the values survive the restart, then put back because the
    // stream belongs to the caller.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    sort << " ISOHYPER3DFAVIER3,thermodependance= " << thermo_dependant;
    for (int p = 0; p < nb_para; ++p)
    {
      sort << labels_favier3[p];
      if (fct_para[p] != nullptr)
      {
        // The digit after the label tells the reader what follows: 1 for a keyword and a function,
        // 2 for a plain value, as in "module_K  2 160000". The reader takes each label as one
        // word, so a label must not contain an inner space.
        sort << " 1 " << Cle_fonction_favier3(p) << " ";
        LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fct_para[p]);
      }
      else
      {
        sort << " 2 " << para[p];
      }
    }
    sort << " avec_phase " << avec_phase;
    if (avec_phase)
      sort << "\n nQor= " << nQor << " gammaQor= " << gammaQor << " n_mu_inf= " << n_mu_inf
           << " gamma_mu_inf= " << gamma_mu_inf;
    Ecriture_para_specifiques(sort, cas);
    sort << " sortie_post= " << sortie_post << " ";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void IsoHyper3DFavier3::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                              LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    const char* const lieu = "\n IsoHyper3DFavier3::Lecture_base_info_loi(...";
    std::string mot;
    // The extractions below mirror Ecriture_base_info_loi item by item; any change of order or of
    // word count there must be made here too. Only the first word and the function keywords are
    // compared, the other labels being read and dropped.
    ent >> mot >> thermo_dependant;
    KV_VERIF(!ent.fail() && mot == "ISOHYPER3DFAVIER3,thermodependance=",
             "\n erreur en lecture de la loi ISOHYPER3DFAVIER3, on attendait ISOHYPER3DFAVIER3,thermodependance= "
                 << " et on a lu " << mot << lieu);
    para_constants = true;
    for (int p = 0; p < nb_para; ++p)
    {
      int type = 0;
      ent >> mot >> type;
      KV_VERIF(!ent.fail(), "\n erreur en lecture du parametre " << noms_favier3[p] << lieu);
      if (type == 1)
      {
        ent >> mot;
        KV_VERIF(mot == Cle_fonction_favier3(p), "\n erreur en lecture de la fonction nD, on attendait "
                                                     << " " << Cle_fonction_favier3(p) << " et on a lue " << mot
                                                     << lieu);
        // The present pointer is passed along with the stream, so the slot is not emptied
        // beforehand as it is in the fixed-value branch.
        fct_para[p] = lesFonctionsnD.Lecture_pour_base_info(ent, cas, fct_para[p]);
        if (Avec_temperature_favier3(*fct_para[p]))
          thermo_dependant = true;
        para_constants = false;
      }
      else if (type == 2)
      {
        // A restart may replace a function by a fixed value. The inline one has to be freed before
        // the slot is cleared, or nothing would point to it any more.
        if (Interne_favier3(fct_para[p]))
          delete fct_para[p];
        fct_para[p] = nullptr;
        ent >> para[p];
        KV_VERIF(!ent.fail(), "\n erreur en lecture du parametre " << noms_favier3[p] << lieu);
      }
      else
      {
        KV_ARRET("\n erreur type " << type << " non prevu, pour l'instant, les types "
                                   << " reconnus sont uniquement: 1 c-a-d " << noms_favier3[p] << " fonction nD,  "
                                   << " 2 " << noms_favier3[p] << " une valeur fixe " << lieu);
      }
    }
    ent >> mot >> avec_phase;
    // Each label such as "nQor=" is followed by a space when written, so it reads as one word and
    // the number after it as the next item. Without the phase these values are not in the record,
    // and trying to read them would consume the specific parameters.
    if (avec_phase)
      ent >> mot >> nQor >> mot >> gammaQor >> mot >> n_mu_inf >> mot >> gamma_mu_inf;
    KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la phase " << lieu);
    Lecture_para_specifiques(ent, cas);
    ent >> mot >> sortie_post;
    KV_VERIF(!ent.fail(), "\n erreur en lecture de sortie_post " << lieu);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ equivalent moduli

double IsoHyper3DFavier3::Para_equivalent(Enum_dure temps, int p, const char* qui) const
{
  // The value is looked for in turn in the fixed parameters, the current point's record, and the
  // function itself. A null record, or one of another type, gives a null cast and falls back on
  // para[p].
  const auto* s = dynamic_cast<const SaveResulIsoHyper3DFavier3*>(saveResul_en_cours);
  if (s == nullptr || !s->Avec_para())
    return para[p];
  // p counts from 0 and the stored vector from 1, hence p + 1. A stored -trespetit is treated as
  // "no value yet" and lets the search go on to the function; so does a time other than TEMPS_t
  // and TEMPS_tdt.
  if (temps == TEMPS_t && (*s->para_loi_t)(p + 1) != -ConstMath::trespetit)
    return (*s->para_loi_t)(p + 1);
  if (temps == TEMPS_tdt && (*s->para_loi_tdt)(p + 1) != -ConstMath::trespetit)
    return (*s->para_loi_tdt)(p + 1);
  Fonction_nD* f = fct_para[p];
  if (f == nullptr)
    return para[p];
  // With no stored value the function is evaluated with its scalar arguments at 0 and its other
  // quantities at their defaults. A modulus of the form 160000 - 10 T would thus give 160000,
  // whatever the real temperature.
  Tableau<double> zero(static_cast<int>(f->Li_enu_etendu_scalaire().size()), 0.);
  List_io<TypeQuelconque>& li_quel = f->Li_equi_Quel_evolue();
  // li_quel is a reference to the list supplied by the function, so this resets those containers
  // in place.
  for (TypeQuelconque& q : li_quel) q.Grandeur_pointee()->InitParDefaut();
  const Tableau<double>& v = *f->Valeur_FnD_Evoluee(&zero, &f->Li_enu_etendu_scalaire(), &li_quel);
  if (v.Taille() != 1)
  {
    if (std::string(qui) == "Module_young_equivalent")
      std::cout << "\nErreur : la fonction nD relative au module d'Young "
                << " doit calculer un scalaire or le tableau de retour est de taille " << v.Taille()
                << " ce n'est pas normal !\n";
    else
      std::cout << " doit calculer un scalaire or le tableau de retour est de taille " << v.Taille()
                << " ce n'est pas normal !\n"
                << " IsoHyper3DFavier3::Module_compressibilite_equivalent(..\n";
    Sortie(1);
  }
  return v(1);
}

double IsoHyper3DFavier3::Module_young_equivalent(Enum_dure temps, const Deformation&, SaveResul*)
{
  // G adds the slope at the origin and the one at infinity. For K = 160000, mur = 17000 and mu_inf
  // = 220, G is 17220 and the result is 3 * 160000 * 17220 / 177220, about 46640.
  const double K = Para_equivalent(temps, iK, "Module_young_equivalent");
  const double G = Para_equivalent(temps, imur, "Module_young_equivalent") +
                   Para_equivalent(temps, imu_inf, "Module_young_equivalent");
  // the law's bulk modulus is K/3: 9 (K/3) G / (K + G)
  return 3. * K * G / (K + G);
}

double IsoHyper3DFavier3::Module_compressibilite_equivalent(Enum_dure temps, const Deformation&, SaveResul*)
{
  return Para_equivalent(temps, iK, "Module_compressibilite_equivalent") / 3.;
}

// ------------------------------------------------------------------ output quantities

void IsoHyper3DFavier3::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  Hyper3D::ListeGrandeurs_particulieres(absolue, liTQ);
  // If the list already holds an entry for these parameters, it grows by one slot instead of being
  // duplicated; otherwise an entry with a single vector of nb_para values is added. Each call
  // therefore reserves one slot, which Grandeur_particuliere fills later.
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(PARA_LOI_FAVIER))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      trouve = true;
    }
  if (!trouve)
    liTQ.push_back(TypeQuelconque(PARA_LOI_FAVIER, SIG11, Tab_Grandeur_Vecteur(Vecteur(nb_para), 1)));
}

void IsoHyper3DFavier3::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                              std::list<int>& decal) const
{
  Hyper3D::Grandeur_particuliere(absolue, liTQ, saveResul, decal);
  const auto* s = dynamic_cast<const SaveResulIsoHyper3DFavier3*>(saveResul);
  auto id = decal.begin();
  // liTQ and decal are walked in parallel, one offset per quantity. The increments sit in the loop
  // header so that a skipped quantity also moves past its offset.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide() || enu.EnumTQ() != PARA_LOI_FAVIER)
      continue;
    // The offset counts the slots already filled and elements are numbered from 1: offset 0 writes
    // element 1, and after the increment below the next call writes element 2.
    Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(*id + 1).ConteneurVecteur();
    if (s != nullptr && s->Avec_para())
      v = *s->para_loi_tdt;
    else
      v.Zero();
    // The offset advances even when zeros were written for a record without parameters; otherwise
    // the next values would land in this slot.
    ++(*id);
  }
}
