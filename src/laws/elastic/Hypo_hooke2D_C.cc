/*
 * Computes the plane-stress response of a membrane: the stress transported to t+dt receives a
 * deviatoric and a spherical increment from the strain rate, with a rate across the plane chosen
 * to keep the normal stress zero. Debut checks the call and fetches the point's record, Contrainte
 * solves the stress and the thickness strain, and Fin adds the energy and the equivalent moduli.
 * Calcul_DsigmaHH_tdt differentiates between the last two, from the working members Contrainte has
 * filled. The thickness strain is kept as the logarithm of h/h0, and other strain measures are
 * derived from it. Some recorded quantities are also mirrored in a map for the functions nD.
 */
#include "laws/elastic/Hypo_hooke2D_C.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "kinematics/MesureHorsPlan.h"
#include "nodes/DdlElement.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// The quantities the law can give locally to its functions nD.
bool Locale(EnumTypeQuelconque e)
{
  // Must stay in step with Mise_a_jour_map_type_quelconque and
  // Insertion_conteneur_dans_save_result: a quantity accepted here needs a container of the right
  // type and a case that fills it.
  return e == MODULE_COMPRESSIBILITE || e == MODULE_CISAILLEMENT || e == DEF_EPAISSEUR || e == DEF_ASSO_LOI;
}

// t := the 2D tensor e, moved into 3D when t is of dimension 3.
void Copie_trans_dimension(TenseurBB& t, const TenseurBB& e)
{
  // With equal dimensions a plain assignment is enough; the transfer between dimensions is kept
  // for a tensor of the 3D space receiving the law's 2D strain.
  if (t.Dimension() == e.Dimension())
    t = e;
  else
    t.Affectation_trans_dimension(e, true);
}

}  // namespace

// ------------------------------------------------------------------ record

Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C()");
}

Loi_comp_abstraite::SaveResul& Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::operator=(const SaveResul& a)
{
  // A record of another type raises std::bad_cast before anything is modified. The map is copied
  // with its containers, so the copy offers the same local quantities as its source.
  const SaveResul_Hypo_hooke2D_C& s = dynamic_cast<const SaveResul_Hypo_hooke2D_C&>(a);
  Kc = s.Kc;
  Kc_t = s.Kc_t;
  mu = s.mu;
  mu_t = s.mu_t;
  epsBH33 = s.epsBH33;
  epsBH33_t = s.epsBH33_t;
  pente_epaisseur = s.pente_epaisseur;
  eps_cumulBB = s.eps_cumulBB;
  eps_cumulBB_t = s.eps_cumulBB_t;
  map_type_quelconque = s.map_type_quelconque;
  return *this;
}

void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "HYPO_E_ISO_2D_C",
           "\n erreur en lecture du conteneur pour la loi de contrainte plane generique, on a lue: "
               << mot << " au lieu de HYPO_E_ISO_2D_C  "
               << " \n Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Lecture_base_info(..");
  // Labels are read and dropped, so the order must remain that of Ecriture_base_info: Kc, mu,
  // epsBH33, then the cumulated strain.
  ent >> mot >> Kc >> mot >> mu >> mot >> epsBH33 >> mot;
  eps_cumulBB.Lecture(ent);
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur pour la loi de contrainte plane "
                            << " \n Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Lecture_base_info(..");
  // The stream holds a single state, used for both times, so the first step after a restart begins
  // from the values just read.
  Kc_t = Kc;
  mu_t = mu;
  epsBH33_t = epsBH33;
  eps_cumulBB_t = eps_cumulBB;
}

void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Ecriture_base_info(std::ostream& sort, int)
{
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n HYPO_E_ISO_2D_C  "
       << "\n  Kc= " << Kc << " mu= " << mu << " epsBH33= " << epsBH33 << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(sort);
  sort << " ";
  sort.precision(ancienne);
}

void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::TdtversT()
{
  Kc_t = Kc;
  mu_t = mu;
  epsBH33_t = epsBH33;
  eps_cumulBB_t = eps_cumulBB;
  // The map holds copies, not references to the fields, so it has to be refreshed after the fields
  // are settled. The same goes for TversTdt, where the restored values must replace those of the
  // abandoned step.
  Mise_a_jour_map_type_quelconque();
}

void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::TversTdt()
{
  Kc = Kc_t;
  mu = mu_t;
  epsBH33 = epsBH33_t;
  eps_cumulBB = eps_cumulBB_t;
  Mise_a_jour_map_type_quelconque();
}

void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Affiche() const
{
  std::cout << "\n SaveResul_Hypo_hooke2D_C: "
            << "\n  Kc= " << Kc << " mu= " << mu << "\n  epsBH33= " << epsBH33 << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(std::cout);
  std::cout << " "
            << "\n .. fin SaveResul_Hypo_hooke2D_C:.. \n";
}

double Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Deformation_plastique()
{
  std::cout << "\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
            << "\n contrainte plane quelconque "
            << "\n double Loi_comp_abstraite::SaveResul_Hypo_hooke2D_C::Deformation_plastique()";
  // The run ends here; the return below only satisfies the signature and is no plastic strain.
  Sortie(1);
  return 0.;
}

// Copies the t+dt fields into whichever containers the record owns; with an empty map it does
// nothing. The casts depend on the container types chosen in Insertion_conteneur_dans_save_result:
// a tensor for DEF_ASSO_LOI, a scalar for the others.
void Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::Mise_a_jour_map_type_quelconque()
{
  for (auto& entree : map_type_quelconque)
  {
    TypeQuelconque::Grandeur* g = entree.second.Grandeur_pointee();
    switch (entree.first)
    {
      // Kc is three times the bulk modulus, so a Kc of 30 is offered to the functions as 10.
      case MODULE_COMPRESSIBILITE: *dynamic_cast<Grandeur_scalaire_double&>(*g).ConteneurDouble() = Kc / 3.; break;
      case MODULE_CISAILLEMENT: *dynamic_cast<Grandeur_scalaire_double&>(*g).ConteneurDouble() = mu; break;
      case DEF_EPAISSEUR: *dynamic_cast<Grandeur_scalaire_double&>(*g).ConteneurDouble() = epsBH33; break;
      case DEF_ASSO_LOI:
        Copie_trans_dimension(dynamic_cast<Grandeur_TenseurBB&>(*g).RefConteneurTenseur(), eps_cumulBB);
        break;
      default: break;
    }
  }
}

// ------------------------------------------------------------------ law data

Hypo_hooke2D_C::Hypo_hooke2D_C() : Hypo_hooke_commun(HYPO_ELAS2D_C, 2) {}

const Hypo_hooke_commun::Textes& Hypo_hooke2D_C::Txt() const
{
  // Positional list, as the other laws of the family fill it: law name, second parameter, closing
  // keyword, then messages. It is built once, at the first call.
  static const Textes t = {
      "Hypo_hooke2D_C",
      "mu",
      "fin_loi_HYPO_ELAS2D_C",
      "\n erreur en lecture de la loi de HYPO_ELAS2D_C, on attendait Kc= suivi d'un nombre "
      " ou du mot cle Kc_thermo_dependant_ et ensuite une courbe ",
      "\n erreur en lecture de la loi de HYPO_ELAS2D_C, il n'est pas possible d'avoir une compressibilite externe "
      " et une compressibilite thermo_dependante simultanement: incoherent !! ",
      "\n erreur en lecture de la thermodependance de Kc, on aurait du lire le mot cle Kc_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture du coef de cisaillement instantane , on aurait du lire le mot mu=",
      "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture de la dependance de mu au deuxieme invariant d'epsilon, "
      " on aurait du lire le mot cle mu_IIeps_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      " qui correspond \u00e0 la derivee de Jauman",
      "compressibilite",
      "cisaillement",
      true};
  return t;
}

void Hypo_hooke2D_C::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  Lecture_Kc_mu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // Taken before the reader is moved to the closing record, because the option stands at the end
  // of the last data line. The result is 0 for the whole stress, 1 for the deviatoric part alone
  // and 2 for the spherical part alone, as Contrainte uses it.
  cas_calcul = Cas_calcul_du_bloc(*entreePrinc);
  Passe_au_record_de_fin(entreePrinc);
  Lecture_fin(entreePrinc, lesFonctionsnD);
  // Done last, when both functions nD are known; the list it builds decides which containers the
  // records created afterwards receive.
  Verif_et_preparation_acces_grandeurs_locale();
}

void Hypo_hooke2D_C::Affiche() const
{
  std::cout << " \n loi de comportement HYPO_ELAS 2D_C ";
  Affiche_Kc_mu(" coef Kc thermo dependant ", " cisaillement thermo dependant ", " cisaillement mu= ");
  Affiche_derivee(", et derivee de lee deux fois covariantes pour la contrainte",
                  ", et derivee de lee deux fois contravariantes pour la contrainte",
                  ", et derivee de jauman pour la contrainte");
  Affiche_cas_calcul(cas_calcul);
  std::cout << "\n";
  Affiche_don_classe_abstraite();
}

void Hypo_hooke2D_C::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // An undefined coefficient is replaced in the law itself, not only in the printed template.
  if (Kc == Kc_non_defini)
    Kc = 10.;
  if (mu == mu_non_defini)
    mu = 0.15;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  const std::streamsize ancienne = sort.precision(8);
  sort << "\n# .........................  loi de comportement HYPO_ELAS 2D_C ......................."
       << "\n# | coef compressibilite    |  coef cisaillement | type de derivee objective utilisee |"
       << "\n# |      instantane         |       instantane   | pour le calcul de la contrainte    |"
       << "\n# |         Kc              |              mu    |type_derivee  (facultatif)          |"
       << "\n#......................................................................................"
       << "\n      Kc=     " << Kc << "  mu=       " << mu << " type_derivee  " << type_derivee
       << "\n                fin_loi_HYPO_ELAS2D_C         " << std::endl;
  // Only o, O and the digit 0 stop at the short form.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n# --------- type de derivee ----------"
         << "\n# type_derivee suivi de -1 (Jauman, par defaut), 0 ou 1 (Lie deux fois covariante ou contravariante)"
         << "\n# --------- Kc calcule via une loi thermophysique ---------"
         << "\n# Kc=  Kc_avec_compressibilite_externe "
         << "\n# ------- dependance explicite a la temperature ----------"
         << "\n# exemple pour Kc:          Kc=   Kc_thermo_dependant_   courbe3  "
         << "\n# exemple pour f:           mu=   mu_thermo_dependant_   courbe2  "
         << "\n# -------- dependance a une fonction nD -------------"
         << "\n#  Kc= Kc_fonction_nD: fonction_1 "
         << "\n#  mu= mu_fonction_nD: fonction_2 "
         << "\n# les fonctions peuvent utiliser MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT, DEF_EPAISSEUR "
         << "\n# -------- dependance directe a (Eps:Eps) -------------"
         << "\n# = eps_1^1 * eps_1^1 + eps_2^2 * eps_2^2 "
         << "\n#       Kc=   Kc_thermo_dependant_   courbe2 "
         << "\n#       Kc_IIeps_ courbe5 "
         << "\n#       Kc=   10000    Kc_IIeps_ courbe4 "
         << "\n#       mu=   mu_thermo_dependant_   courbe2 "
         << "\n#       mu_IIeps_ courbe4 "
         << "\n#       mu=   1200    mu_IIeps_ courbe4 "
         << "\n# ------- restriction partie spherique ou deviatorique ----------"
         << "\n# seule_spherique ou seule_deviatorique a la fin de la derniere ligne de donnees "
         << "\n# ----------- fin des parametres --------"
         << "\n#           fin_loi_HYPO_ELAS2D_C " << std::endl;
  }
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Hypo_hooke2D_C::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!TestComplet_Kc_mu(" \n le coef de cisaillement instantane mu n'est pas defini pour  la loi "))
    ret = 0;
  // An invalid cas_calcul is reported at this stage, before the computation, where Contrainte
  // would stop the run on it.
  if (!Cas_calcul_valide(cas_calcul, "Hypo_hooke2D_C"))
  {
    Affiche();
    ret = 0;
  }
  return ret;
}

void Hypo_hooke2D_C::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The words and values follow the order in which Lecture_base_info_loi consumes them;
    // cas_calcul comes after the moduli, whose length varies with the functions used.
    sort << " HYPO_ELAS2D_C "
         << " type_derivee " << type_derivee;
    Ecriture_Kc_mu(sort);
    sort << " cas_calcul " << cas_calcul;
  }
  Ecriture_don_base_info(sort, cas);
}

void Hypo_hooke2D_C::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    Lecture_cle(ent);
    std::string mot;
    ent >> mot >> type_derivee;
    Lecture_Kc_mu(ent, cas, lesCourbes1D, lesFonctionsnD);
    ent >> mot >> cas_calcul;
    // Unlike the earlier labels, this one is compared: should the reading of the moduli take too
    // few or too many words, the shift is detected here.
    KV_VERIF(!ent.fail() && mot == "cas_calcul", "\n erreur en lecture de cas_calcul, on a lue "
                                                     << mot << "\n Hypo_hooke2D_C::Lecture_base_info_loi(...");
    // The list of local quantities is not stored in the stream, so it is rebuilt from the
    // functions that have just been read.
    Verif_et_preparation_acces_grandeurs_locale();
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ local quantities

void Hypo_hooke2D_C::Verif_et_preparation_acces_grandeurs_locale()
{
  std::list<EnumTypeQuelconque> liste;
  // The casts give both pointers one type, as the braced list requires. A law without functions nD
  // leaves the list empty.
  for (const Fonction_nD* f : {static_cast<const Fonction_nD*>(mu_nD), static_cast<const Fonction_nD*>(Kc_nD)})
    if (f != nullptr)
    {
      const Tableau<EnumTypeQuelconque>& t = f->Tab_enu_quelconque();
      for (int i = 1; i <= t.Taille(); ++i)
        liste.push_back(t(i));
    }
  // unique removes only neighbouring duplicates, so sorting first is what makes it work when both
  // functions use the same quantity.
  liste.sort();
  liste.unique();
  Activation_stockage_grandeurs_quelconques(liste);
}

void Hypo_hooke2D_C::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liste)
{
  // Quantities the law cannot supply are dropped here without a message. The kept ones are added
  // to those of earlier calls, and the sort and unique below keep each of them once.
  for (EnumTypeQuelconque e : liste)
    if (Locale(e))
      listQuelc_mis_en_acces_localement.push_back(e);
  listQuelc_mis_en_acces_localement.sort();
  listQuelc_mis_en_acces_localement.unique();
}

Loi_comp_abstraite::SaveResul* Hypo_hooke2D_C::New_et_Initialise()
{
  // The caller receives ownership. The containers are installed at creation, so a quantity
  // activated later is absent from records that already exist, unless
  // Insertion_conteneur_dans_save_result is called on them.
  auto* s = new SaveResul_Hypo_hooke2D_C(nullptr);
  Insertion_conteneur_dans_save_result(s);
  return s;
}

void Hypo_hooke2D_C::Insertion_conteneur_dans_save_result(SaveResul* s)
{
  SaveResul_Hypo_hooke2D_C& rec = dynamic_cast<SaveResul_Hypo_hooke2D_C&>(*s);
  for (EnumTypeQuelconque e : listQuelc_mis_en_acces_localement)
  {
    if (!Locale(e))
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
    }
    // emplace leaves an existing entry as it is, so the old one is erased first; a second call
    // therefore gives fresh containers instead of keeping previous ones.
    rec.map_type_quelconque.erase(e);
    if (e == DEF_ASSO_LOI)
    {
      // The container takes the dimension of the space and not the 2D of the law, which is why the
      // update goes through Copie_trans_dimension.
      std::unique_ptr<TenseurBB> t(NevezTenseurBB(ParaGlob::Dimension()));
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_TenseurBB(*t)));
    }
    else
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_double(0.)));
  }
}

// ------------------------------------------------------------------ queries

double Hypo_hooke2D_C::Eps33BH(SaveResul* s) const { return dynamic_cast<SaveResul_Hypo_hooke2D_C&>(*s).epsBH33; }

// The strain is a logarithm whatever the objective derivative or strain measure, so the
// exponential alone gives the ratio: 0.1 means h/h0 = 1.105.
double Hypo_hooke2D_C::HsurH0(SaveResul* s) const { return std::exp(Eps33BH(s)); }

// Gives the thickness ratio and its slope with respect to the trace of the plane stress, as left
// by the last call of Contrainte. The slope is 0 when Contrainte could not define one.
bool Hypo_hooke2D_C::Rapport_epaisseur(SaveResul* s, double& r, double& pente) const
{
  const auto& rec = dynamic_cast<const SaveResul_Hypo_hooke2D_C&>(*s);
  r = std::exp(rec.epsBH33);
  pente = rec.pente_epaisseur;
  return true;
}

void Hypo_hooke2D_C::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, MODULE_COMPRESSIBILITE, SIG11);
  Ajoute_grandeur_scalaire(liTQ, MODULE_CISAILLEMENT, SIG11);
  Ajoute_grandeur_scalaire(liTQ, DEF_EPAISSEUR, EPS11);
  std::unique_ptr<TenseurBB> t(NevezTenseurBB(ParaGlob::Dimension()));
  Ajoute_grandeur_tenseurBB(liTQ, DEF_ASSO_LOI, *t);
}

void Hypo_hooke2D_C::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                           std::list<int>& decal) const
{
  SaveResul_Hypo_hooke2D_C& rec = dynamic_cast<SaveResul_Hypo_hooke2D_C&>(*s);
  auto id = decal.begin();
  // List and offsets advance together; an offset increases only after a write, so entries not
  // handled by the law keep their place for another writer.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    double v = 0.;
    switch (enu.EnumTQ())
    {
      case MODULE_COMPRESSIBILITE:
        // A temperature curve is read again only if the point's temperature is available;
        // otherwise the recorded coefficient is used, which avoids following a null pointer.
        v = (Kc_temperature != nullptr && temperature != nullptr) ? Kc_temperature->Valeur(*temperature) / 3.
                                                                  : rec.Kc / 3.;
        break;
      case MODULE_CISAILLEMENT:
        v = (mu_temperature != nullptr && temperature != nullptr) ? mu_temperature->Valeur(*temperature) : rec.mu;
        break;
      case DEF_EPAISSEUR: v = rec.epsBH33; break;
      case DEF_ASSO_LOI:
        Copie_trans_dimension(
            dynamic_cast<Tab_Grandeur_TenseurBB&>(*it->Grandeur_pointee()).Element(*id + 1).RefConteneurTenseur(),
            rec.eps_cumulBB);
        ++(*id);
        continue;
      default: continue;
    }
    dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = v;
    ++(*id);
  }
}

// Gives the mixed strain rate across the plane for a given plane rate, without computing a stress.
// The result is linear in DepsBB: with Kc = 3, mu = 1 and no multipliers, a = 2/7 and the factor
// -a/(1-a) is -0.4, so a plane trace of 0.01 gives -0.004.
double Hypo_hooke2D_C::Deps33BH(const TenseurBB& epsBB_tdt, const TenseurBB& DepsBB, const TenseurHH& gijHH_tdt)
{
  if (DepsBB.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n"
             << " Hypo_hooke2D_C::Deps33BH(\n");
  if (mu_temperature != nullptr || (!compress_thermophysique && Kc_temperature != nullptr))
    KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                         << Nom_comp(Id_comport()) << "\n Hypo_hooke2D_C::Deps33BH(\n");
  if (mu_temperature != nullptr)
    mu = mu_temperature->Valeur(*temperature);
  // With a thermophysical law supplying the compressibility, Kc is not taken from its curve, and
  // the check above then asks for no temperature on its account.
  if (!compress_thermophysique && Kc_temperature != nullptr)
    Kc = Kc_temperature->Valeur(*temperature);
  Mat g, e, d, eBH, dBH;
  Copie(2, g, gijHH_tdt);
  Copie(2, e, epsBB_tdt);
  Copie(2, d, DepsBB);
  Produit(2, eBH, e, g);
  Produit(2, dBH, d, g);
  double K = Kc, M = mu;
  if (Kc_IIeps != nullptr || mu_IIeps != nullptr)
  {
    // The strain across the plane comes from the current record, converted from its logarithm;
    // with no usable record it counts as 0 in eps:eps.
    const auto* rec = dynamic_cast<const SaveResul_Hypo_hooke2D_C*>(saveResul_en_cours);
    const double e33 = rec != nullptr ? E33_mesure_loi(rec->epsBH33) : 0.;
    // Sum over the whole plane contraction, shear included, plus the term across the plane. It is
    // held at zero or above, so the multiplier curves are not read at a negative abscissa.
    const double II = std::max(0., Contracte(2, eBH, eBH) + e33 * e33);
    if (Kc_IIeps != nullptr)
      K *= Kc_IIeps->Valeur(II);
    if (mu_IIeps != nullptr)
      M *= mu_IIeps->Valeur(II);
  }
  const double a = (K - M) / (2. * K + M);
  return -a / (1. - a) * Trace(2, dBH);
}

// eps:eps must add terms of one measure, and the record holds a logarithm while the plane strain
// follows type_de_deformation. In Almansi measure, 0.1 becomes 0.5 * (1 - exp(-0.2)) = 0.0906.
// When De recognises no measure, the logarithm is returned unchanged.
double Hypo_hooke2D_C::E33_mesure_loi(double e33_log) const
{
  MesureHorsPlan::Mesure m = MesureHorsPlan::ALMANSI;
  if (!MesureHorsPlan::De(type_de_deformation, m)) return e33_log;
  return MesureHorsPlan::Convertit(e33_log, MesureHorsPlan::LOGARITHMIQUE, m);
}

// Derivative of the converted strain with respect to the logarithm, needed by the tangent. Its
// argument is the strain already converted: 0.0906 gives 0.819, which is exp(-0.2).
double Hypo_hooke2D_C::E33_pente_loi(double e33) const
{
  // Almansi 1/2 (1 - exp(-2 l)): its slope exp(-2 l) = 1 - 2 e
  MesureHorsPlan::Mesure m = MesureHorsPlan::ALMANSI;
  if (MesureHorsPlan::De(type_de_deformation, m) && m == MesureHorsPlan::ALMANSI) return 1. - 2. * e33;
  return 1.;
}

// Adds to the logarithm at t the part gained over the step, -0.5 ln(1 - 2 x). With x = 0.1, v =
// 0.8, so the logarithm grows by 0.1116 and rv_, the derivative of that growth with respect to x,
// is 1.25. rv_ is a side result that Contrainte and the tangent read later.
double Hypo_hooke2D_C::Epaisseur_du_pas(double e33_t, double x, const char* ou)
{
  // (h_t/h)^2 = 1 - 2 x, x = dt D33
  const double v = 1. - 2. * x;
  // Written as a negated comparison so that a NaN is refused as well as x at or above 0.5, where
  // no thickness satisfies the relation.
  if (!(v > 0.))
  {
    if (Permet_affichage() > 0 || ParaGlob::NiveauImpression() > 0)
      std::cout << "\n *** Hypo_hooke2D_C: pas d'epaisseur pour la vitesse D33 du pas (dt D33= " << x
                << "), la loi est en echec " << ou;
    // An exception and not a stop: the caller can treat the step as not converged. The message
    // before it depends on the print level, the exception does not.
    throw ErrNonConvergence_loiDeComportement();
  }
  rv_ = 1. / v;
  // log1p keeps the digits that 1 - 2 x would lose for the very small rates of ordinary steps.
  return e33_t - 0.5 * std::log1p(-2. * x);
}

// ------------------------------------------------------------------ computations

Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C& Hypo_hooke2D_C::Debut(const TenseurBB& DepsBB, const char* nom)
{
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement Hypo_hooke2D_C  " << nom << "  --- ";
    Signature_pti_encours(std::cout);
  }
  if (DepsBB.Dimension() != 2)
    KV_ARRET("\nErreur : la dimension devrait etre 2 !\n"
             << " Hypo_hooke2D_C::" << nom << "\n");
  // The record must have been made current for the point before the call. The reference returned
  // is that same record, so what Contrainte writes goes straight into the point's history.
  auto* rec = dynamic_cast<SaveResul_Hypo_hooke2D_C*>(saveResul_en_cours);
  KV_VERIF(rec != nullptr, "\nErreur : pas de conteneur de point d'integration de la loi Hypo_hooke2D_C !\n"
                               << " Hypo_hooke2D_C::" << nom << "\n");
  return *rec;
}

void Hypo_hooke2D_C::Contrainte(SaveResul_Hypo_hooke2D_C& rec, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t,
                                const TenseurHH& gijHH_t, const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt,
                                const TenseurBB& delta_epsBB, const TenseurBB& gijBB_tdt,
                                const TenseurHH& gijHH_tdt, bool derivees, const char* ou)
{
  // The transported stress in sigBH_ and the refreshed coefficients are needed before
  // Modules_locaux is called in the loop below.
  Transport(2, sigHH_t, gijBB_t, gijHH_t, gijBB_tdt, gijHH_tdt, delta_epsBB, rec);
  Mise_a_jour_Kc_mu();
  Copie(2, gH_, gijHH_tdt);
  Copie(2, epsBB_, epsBB_tdt);
  // Mixed strain in the plane; its third diagonal term is set separately in the loop, as it
  // depends on the moduli being solved.
  Produit(2, epsBH_, epsBB_, gH_);
  dt_ = Deltat();
  Copie(2, DBB_, DepsBB);
  Produit(2, DBH_, DBB_, gH_);
  const double trD = Trace(2, DBH_);
  // D33 = -a/(1-a) tr(D) keeps the normal stress zero. With multipliers of eps:eps, eps
  // holds the strain across the plane that this D33 gives: the moduli and that strain are
  // solved together, from the last strain solved.
  const bool avec_II = Kc_IIeps != nullptr || mu_IIeps != nullptr;
  double e33 = rec.epsBH33;
  // Neutral value, kept if the loop ends without a call to Epaisseur_du_pas; otherwise that call
  // replaces it.
  rv_ = 1.;
  const int passes_maxi = 100;
  for (int passe = 1;; ++passe)
  {
    e33_II_ = avec_II ? E33_mesure_loi(e33) : 0.;
    epsBH_[2][2] = e33_II_;
    Modules_locaux(rec, derivees);
    // a_ plays the part of a Poisson ratio, with K_ three times the bulk modulus and M_ twice the
    // shear modulus: K_ = 3 and M_ = 1 give 2/7.
    a_ = (K_ - M_) / (2. * K_ + M_);
    // With constant multipliers one pass is enough, since nothing depends on e33. A negligible K_
    // also ends the loop; the thickness then has its own treatment at the end of the method.
    if (!avec_II || std::fabs(K_) < ConstMath::pasmalpetit)
      break;
    // Each pass starts again from the strain at t, never from the previous estimate, so the number
    // of passes does not change what is being solved.
    const double e33_suivant = Epaisseur_du_pas(rec.epsBH33_t, dt_ * (-a_ / (1. - a_)) * trD, ou);
    const double ecart = std::fabs(e33_suivant - e33);
    e33 = e33_suivant;
    if (ecart <= 1.e-15 * (1. + std::fabs(e33)))
    {
      // The moduli in hand belong to the estimate before last. They are evaluated once more with
      // the accepted strain, so that stress, thickness and tangent all use the same values.
      e33_II_ = E33_mesure_loi(e33);
      epsBH_[2][2] = e33_II_;
      Modules_locaux(rec, derivees);
      a_ = (K_ - M_) / (2. * K_ + M_);
      break;
    }
    if (passe == passes_maxi)
    {
      if (Permet_affichage() > 0 || ParaGlob::NiveauImpression() > 0)
        std::cout << "\n *** Hypo_hooke2D_C: la deformation d'epaisseur et les modules fonction de eps:eps ne se"
                  << " stabilisent pas apres " << passes_maxi << " passes" << ou;
      // Leaving by exception at this point means that the thickness strain in the record has not
      // yet been modified by this call.
      throw ErrNonConvergence_loiDeComportement();
    }
  }
  de33_II_ = avec_II ? E33_pente_loi(e33_II_) : 0.;
  // Ratio of the full 3D trace of the rate to its plane trace, 1 + D33/trD. With a_ = 2/7 it is
  // 0.6, that is 1 - 0.4.
  r_ = (1. - 2. * a_) / (1. - a_);
  ID_ = r_ * trD;
  // The plane trace is the whole trace, because the normal stress is zero in plane stress.
  const double S = Trace(2, sigBH_);
  m_ = S + dt_ * K_ * ID_;
  Mat res{};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
    {
      const double id = (i == j) ? 1. : 0.;
      // Plane part of the 3D deviator: a third of the full trace is removed, not half of the plane
      // one. With K_ = 3, M_ = 1, dt_ = 1 and tr D = 1, the normal component is -0.4 - 0.2 = -0.6,
      // which the spherical part 3 * 0.6 / 3 = 0.6 cancels.
      Dp_[i][j] = DBH_[i][j] - ID_ / 3. * id;
      dev_[i][j] = sigBH_[i][j] - S / 3. * id + dt_ * M_ * Dp_[i][j];
      // dev_ and m_ are computed in all cases and only their combination changes, because the
      // tangent needs them for the part that is kept.
      switch (cas_calcul)
      {
        case 0: res[i][j] = dev_[i][j] + m_ / 3. * id; break;
        case 1: res[i][j] = dev_[i][j]; break;
        case 2: res[i][j] = m_ / 3. * id; break;
        default:
          KV_ARRET("\n erreur l'indicateur cas_calcul= " << cas_calcul << " n'a pas une valeur correcte !! " << ou);
      }
    }
  // The sum was formed in mixed components; multiplying by the inverse metric gives the
  // contravariant stress handed to the element.
  Produit(2, sigHH_, gH_, res);
  // thickness strain, the logarithm of h/h0, from the D33 that keeps the normal stress zero:
  // the kinematics' rate over the step, (g_tdt - g_t) / (2 dt) raised at tdt, gives across the
  // plane dt D33 = (1 - (h_t/h)^2) / 2, whatever the strain measure
  rec.pente_epaisseur = 0.;
  // The relation is used only with a significant K_. Below that limit the slope stays 0, and the
  // strain goes back to its value at t if the stress trace is negligible too.
  if (std::fabs(K_) >= ConstMath::pasmalpetit)
  {
    const double c33 = dt_ * (-a_ / (1. - a_));
    // Evaluated with the final a_, including when there is no multiplier and the loop never
    // computed a thickness. rv_ is refreshed by the same call and therefore matches this strain.
    rec.epsBH33 = Epaisseur_du_pas(rec.epsBH33_t, c33 * trD, ou);
    // d h/h0 = h/h0 d eps33, eps33 and the trace of the stress both through tr D
    const double d_eps33 = c33 * rv_;
    // Change of the plane stress trace per unit of tr D, split by part and taken at fixed moduli.
    // With dt_ = 1, K_ = 3, M_ = 1 and r_ = 0.6, dev is 0.6 and sph is 1.2; their sum 1.8 equals
    // K_ * r_, the increment of the full trace.
    const double dev = dt_ * M_ * (1. - 2. * r_ / 3.), sph = dt_ * 2. * K_ * r_ / 3.;
    const double d_trace = cas_calcul == 1 ? dev : (cas_calcul == 2 ? sph : dev + sph);
    if (d_trace != 0.)
      rec.pente_epaisseur = std::exp(rec.epsBH33) * d_eps33 / d_trace;
  }
  else if (std::fabs(m_) < ConstMath::pasmalpetit)
    rec.epsBH33 = rec.epsBH33_t;
  else if (ParaGlob::NiveauImpression() > 2)
    std::cout << "\n *** pb dans le calcul de la deformation d'epaisseur: "
              << " coef de compressibilite = " << K_ << " et la trace de sigma = " << m_
              << " on continue avec une deformation d'epaisseur inchangee  ... "
              << "\n Hypo_hooke2D_C::Calcul_SigmaHH(...) " << std::endl;
}

// Closes both computations. It reads sigHH_, DBB_, dt_ and the moduli as Contrainte left them, so
// it must follow it for the same point.
void Hypo_hooke2D_C::Fin(SaveResul_Hypo_hooke2D_C&, const TenseurHH& sigHH_t, EnergieMeca& energ,
                         const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement)
{
  // Double contraction over the four plane components, which counts the shear terms twice as it
  // should. The sum of the two stresses, halved below, makes a trapezoidal rule over the step.
  double puissance = 0.;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      puissance += (sigHH_[i][j] + sigHH_t(i + 1, j + 1)) * DBB_[i][j];
  energ.ChangeEnergieElastique(energ_t.EnergieElastique() + 0.5 * dt_ * puissance);
  module_compressibilite = K_ / 3.;
  // M_ multiplies the deviator of the strain rate directly, so it is twice the usual shear
  // modulus: 0.30 is returned as 0.15.
  module_cisaillement = M_ / 2.;
  LibereTenseur();
}

void Hypo_hooke2D_C::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB& gijBB_t,
                                    TenseurHH& gijHH_t, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                    TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&,
                                    double&, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                    double& module_compressibilite, double& module_cisaillement,
                                    const Met_abstraite::Expli_t_tdt&)
{
  SaveResul_Hypo_hooke2D_C& rec = Debut(DepsBB, "Calcul_SigmaHH");
  Contrainte(rec, sigHH_t, gijBB_t, gijHH_t, DepsBB, epsBB_tdt, delta_epsBB, gijBB_tdt, gijHH_tdt, false,
             "\n Hypo_hooke2D_C::Calcul_SigmaHH (.... ");
  Affecte(2, sigHH_tdt, sigHH_);
  Fin(rec, sigHH_t, energ, energ_t, module_compressibilite, module_cisaillement);
}

void Hypo_hooke2D_C::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                         TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB&, Tableau<BaseB>&, BaseH&,
                                         Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                         TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                         Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                         double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                         Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                         const EnergieMeca& energ_t, double& module_compressibilite,
                                         double& module_cisaillement, const Met_abstraite::Impli&)
{
  SaveResul_Hypo_hooke2D_C& rec = Debut(DepsBB, "Calcul_DsigmaHH_tdt");
  const int nbddl = d_gijBB_tdt.Taille();
  // The tables are indexed together up to nbddl, so the sizes are settled before any stress is
  // computed or written.
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Hypo_hooke2D_C::Calcul_SDsigmaHH_tdt\n");
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Hypo_hooke2D_C::Calcul_DsigmaHH_tdt\n");
  Contrainte(rec, sigHH_t, gijBB_t, gijHH_t, DepsBB, epsBB_tdt, delta_epsBB, gijBB_tdt, gijHH_tdt, true,
             "\n Hypo_hooke2D_C::Calcul_DsigmaHH_tdt (.... ");
  Affecte(2, sigHH_tdt, sigHH_);
  // Factor that turns a variation of strain into a variation of strain rate. For a vanishing step
  // a large finite constant stands in for 1/dt.
  double k = ConstMath::tresgrand;
  if (std::fabs(dt_) >= ConstMath::trespetit)
    k = 1. / dt_;
  else if (dt_ < 0.)
    std::cout << "\n le pas de temps est n\u00e9gatif !! ";
  const double trD = Trace(2, DBH_);
  const double deno = 2. * K_ + M_;
  Mat deps, dgB, dgH, dD, t1, dS, dsig;
  for (int n = 1; n <= nbddl; ++n)
  {
    Copie(2, deps, *d_epsBB(n));
    Copie(2, dgB, *d_gijBB_tdt(n));
    Copie(2, dgH, *d_gijHH_tdt(n));
    // Variation of the mixed rate in two parts: the strain variation divided by dt, and the rate
    // itself seen through the moving inverse metric.
    Produit(2, dD, deps, gH_);
    Produit(2, t1, DBB_, dgH);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        dD[i][j] = k * dD[i][j] + t1[i][j];
    // variations of the moduli through eps:eps, and of r with them
    double dK = 0., dM = 0.;
    if (Kc_IIeps != nullptr || mu_IIeps != nullptr)
    {
      // Variation of the mixed strain, again by strain and by metric. It is needed only when a
      // modulus depends on eps:eps; otherwise dK and dM stay 0.
      Mat depsBH;
      Produit(2, depsBH, epsBB_, dgH);
      Produit(2, t1, deps, gH_);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          depsBH[i][j] += t1[i][j];
      const double dII_plan = 2. * Contracte(2, depsBH, epsBH_);
      // eps33 moves with the plane through D33 = c tr D, c = -a/(1-a), and a with eps:eps:
      // dII = dII_plan + 2 e33 de33, de33 = dt (c dtrD - alpha dII trD / (1-a)^2) J / (1 - 2 dt D33)
      const double dKdII = Kc_IIeps != nullptr ? dfK_ * Kc : 0.;
      const double dMdII = mu_IIeps != nullptr ? dfM_ * mu : 0.;
      // Derivative of a_ with respect to eps:eps through both moduli, by the quotient rule on (K -
      // M) / (2 K + M).
      const double alpha = ((dKdII - dMdII) * deno - (K_ - M_) * (2. * dKdII + dMdII)) / (deno * deno);
      const double c = -a_ / (1. - a_);
      const double beta = alpha * trD / ((1. - a_) * (1. - a_));
      const double f = 2. * e33_II_ * de33_II_ * dt_ * rv_;
      // The invariant appears on both sides, since it moves the moduli, which move the thickness
      // strain, which moves it again. The relation is linear, so it is solved directly by this
      // division. When e33_II_ is 0, f vanishes and only the plane part remains.
      const double dII = (dII_plan + f * c * Trace(2, dD)) / (1. + f * beta);
      dK = dKdII * dII;
      dM = dMdII * dII;
    }
    const double da = ((dK - dM) * deno - (K_ - M_) * (2. * dK + dM)) / (deno * deno);
    // The derivative of (1 - 2a)/(1 - a) is -1/(1 - a)^2: at a = 2/7 it is -1.96, so a modulus
    // change that raises a_ lowers the trace ratio.
    const double dr = -da / ((1. - a_) * (1. - a_));
    const double dID = r_ * Trace(2, dD) + dr * trD;
    Variation_transport(2, dS, dgB, dgH);
    const double dIs = Trace(2, dS);
    // Variation of m_ term by term: rate, modulus, then the transported trace. dt_ * k is 1 for an
    // ordinary step, so the stiffness does not grow as the step shrinks.
    const double dm = dt_ * (K_ * dID + dK * ID_) + dIs;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dsig[i][j] = 0.;
    // The two blocks follow the choice made in Contrainte: 0 goes through both, 1 only through
    // this one and 2 only through the next. A new case there would need its counterpart here.
    if (cas_calcul != 2)
    {
      Mat a{};
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
        {
          const double id = (i == j) ? 1. : 0.;
          // Variation of the mixed deviator: transported part, rate at fixed M_, and change of M_
          // applied to Dp_. Each trace removed is the full 3D one, as in the stress.
          a[i][j] = dS[i][j] - dIs / 3. * id + dt_ * M_ * (dD[i][j] - dID / 3. * id) + dt_ * dM * Dp_[i][j];
        }
      // dev_ already includes the transported stress, so the product with dgH covers the whole
      // deviator; the other half of the product rule uses the unchanged metric.
      Produit(2, t1, dgH, dev_);
      Produit(2, dsig, gH_, a);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          dsig[i][j] += t1[i][j];
    }
    if (cas_calcul != 1)
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          dsig[i][j] += dm / 3. * gH_[i][j] + m_ / 3. * dgH[i][j];
    Affecte(2, *d_sigHH(n), dsig);
  }
  // Kept until after the loop because it calls LibereTenseur and closes the computation for the
  // point.
  Fin(rec, sigHH_t, energ, energ_t, module_compressibilite, module_cisaillement);
}

// Gives the thickness strain at t+dt, as a logarithm. When the record is not of this law's type
// the answer is false and e33 is left untouched, so the caller must test the result before using
// it.
bool Hypo_hooke2D_C::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Hypo_hooke2D_C>(s);
  if (r == nullptr)
    return false;
  e33 = r->epsBH33;
  return true;
}

bool Hypo_hooke2D_C::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_Hypo_hooke2D_C>(s);
  if (r == nullptr)
    return false;
  // The value at t is the one last validated by TdtversT, unaffected by the iterations of the
  // current step.
  e33 = r->epsBH33_t;
  return true;
}

// Both times come from a single look at the record, so the pair belongs to the same point; neither
// argument is modified when the answer is false.
bool Hypo_hooke2D_C::Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
{
  const auto* r = Record_de<SaveResul_Hypo_hooke2D_C>(s);
  if (r == nullptr)
    return false;
  e33 = r->epsBH33;
  e33_t = r->epsBH33_t;
  return true;
}
