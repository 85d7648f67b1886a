/*
 * Writes the law's parameters, curves and solver settings to a stream and reads them back. The two
 * methods mirror each other token by token: a flag tells whether a curve follows, and one-word
 * labels are skipped or compared by position. An item added or moved on one side must therefore
 * change on the other. This block is handled only for cas 1, while the closing calls to
 * Ecriture_don_base_info and Lecture_don_base_info run for every cas.
 */
#include <iostream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/hysteresis/Hysteresis3D.h"

namespace {

// The flag 1 is written here but read by the caller, so Lit_courbe_h3d starts at the label, which
// has to be one word without blanks.
void Ecrit_courbe_h3d(std::ostream& sort, const CourbeLoi& c, const char* etiquette)
{
  sort << 1 << etiquette;
  LesCourbes1D::Ecriture_pour_base_info(sort, 1, c.get());
}

// A curve reference read back in place of the one held (which the reader may delete).
void Lit_courbe_h3d(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, CourbeLoi& c)
{
  std::string mot;
  ent >> mot;
  // Relache gives up the held pointer before the reader may delete it, and Change then takes the
  // pointer returned, so the old curve is not deleted twice.
  c.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, c.Relache()));
}

}  // namespace

void Hysteresis3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    sort << "  HYSTERESIS_3D ";
    // The number written is an _lu member, not the working value, which phase or strain functions
    // may have multiplied. Without a curve, xnp_lu = 0.5 gives the title, then 0, then 0.5.
    auto parametre = [&](const char* titre, const CourbeLoi& c, const char* etiquette, double valeur) {
      sort << titre;
      if (c)
        Ecrit_courbe_h3d(sort, c, etiquette);
      else
        sort << 0 << " " << valeur << " ";
    };
    parametre("  param_prager_(np) ", fonction_xnp_temperature, " fonction_xnp_temperature ", xnp_lu);
    parametre(" limite_plasticite_(Q0) ", fonction_Qzero_temperature, " fonction_Qzero_temperature ", Qzero_lu);
    parametre(" param_lame_(mu) ", fonction_xmu_temperature, " fonction_xmu_temperature ", xmu_lu);
    // An absent curve is a lone 0, with no value or word after it.
    auto optionnelle = [&](const CourbeLoi& c, const char* etiquette) {
      if (c)
        Ecrit_courbe_h3d(sort, c, etiquette);
      else
        sort << 0 << " ";
    };
    if (avec_phaseDeltaSig || avec_phaseEps)
    {
      // One word holds the phase choice, and the three flags follow only when a phase is active.
      sort << (avec_phaseDeltaSig ? " avec_phaseDeltaSig " : " avec_phaseEps ");
      optionnelle(fonction_xnp_phase, " fonction_xnp_phase ");
      optionnelle(fonction_xmu_phase, " fonction_xmu_phase ");
      optionnelle(fonction_Qzero_phase, " fonction_Qzero_phase ");
    }
    else
      sort << " sans_phase ";
    if (avec_defEquivalente)
    {
      sort << " avec_defEqui ";
      // Unlike the phase curves, an absent one here also writes a word, so the reader can take a
      // flag and a word in both cases.
      if (fonction_xnp_defEqui)
        Ecrit_courbe_h3d(sort, fonction_xnp_defEqui, " fonction_xnp_defEqui ");
      else
        sort << 0 << " pas_de_fct_xnp_defEqui_ ";
      if (fonction_Qzero_defEqui)
        Ecrit_courbe_h3d(sort, fonction_Qzero_defEqui, " fonction_Qzero_defEqui ");
      else
        sort << 0 << " pas_de_fct_Qzero_defEqui_ ";
    }
    else
      sort << " sans_defEqui ";
    if (avec_phase_paradefEqui)
    {
      sort << " avec_phase_paradefEqui ";
      optionnelle(fonction_coef_paradefEqui, " fonction_coef_paradefEqui ");
    }
    else
      sort << " sans_phaseEps ";
    // Each number follows a label of exactly one word; the reader discards these labels, so only
    // the order identifies the values.
    sort << "\n tolerance_algo_newton_equadiff:_absolue= " << tolerance_residu_ << " relative= " << tolerance_residu_rel_
         << " nb_boucle_maxi " << nb_iteration_maxi_ << " maxi_delta_var_sig_sur_iter_pour_Newton "
         << maxi_delta_var_sig_sur_iter_pour_Newton_ << " nb_dichotomie " << nb_dichotomie_maxi_
         << " tolerance_coincidence " << tolerance_coincidence_ << " tolerance_centre " << tolerance_centre_
         << " mini_rayon " << mini_rayon_;
    sort << "\n type_resolution_equa_constitutive " << type_de_resolution_ << " type_calcul_comportement_tangent "
         << type_calcul_comportement_tangent_ << " avecVarWprimeS " << avecVarWprimeS_ << " cas_kutta " << cas_kutta_
         << " erreurAbsolue " << erreurAbsolue_ << " erreurRelative " << erreurRelative_ << " ";
    sort << " nb_maxInvCoinSurUnPas " << nb_maxInvCoinSurUnPas_ << " min_angle_trajet_neutre "
         << min_angle_trajet_neutre_ << " possibilite_cosAlphaNegatif " << possibilite_cosAlphaNegatif_
         << " mini_Qsig_pour_phase_sigma_Oi_tdt " << mini_Qsig_pour_phase_sigma_Oi_tdt_ << " mini_QepsilonBH "
         << mini_QepsilonBH_ << " force_phi_zero_si_negatif " << force_phi_zero_si_negatif_ << " depassement_Q0 "
         << depassement_Q0_ << " type_de_transport_memorisation " << type_de_transport_memorisation_
         << " niveau_bascule_fct_aide " << niveau_bascule_fct_aide_;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post " << sortie_post_ << " ";
    // appended to the record: the largest number of rate evaluations of the integrator
    sort << " nbMaxiAppel " << nbMaxiAppel_ << " ";
    // and which stress thresholds the block gave (the others follow Qzero)
    sort << " seuils_donnes " << seuils_donnes_ << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Hysteresis3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "HYSTERESIS_3D", "\n erreur en lecture de la loi : HYSTERESIS_3D, on attendait le mot cle : "
                                         << "HYSTERESIS_3D et on a lue: " << mot
                                         << "\n Hysteresis3D::Lecture_base_info_loi(...");
    // With a curve, lu and courant keep their values until Init_thermo_dependance evaluates it;
    // without one, both take the number and the held curve is dropped.
    auto parametre = [&](CourbeLoi& c, double& lu, double& courant) {
      int drapeau = 0;
      ent >> mot >> drapeau;
      if (drapeau == 0)
      {
        ent >> lu;
        courant = lu;
        c.Change(nullptr);
      }
      else
        Lit_courbe_h3d(ent, cas, lesCourbes1D, c);
    };
    parametre(fonction_xnp_temperature, xnp_lu, xnp);
    parametre(fonction_Qzero_temperature, Qzero_lu, Qzero);
    parametre(fonction_xmu_temperature, xmu_lu, xmu);
    auto optionnelle = [&](CourbeLoi& c) {
      int drapeau = 0;
      ent >> drapeau;
      if (drapeau == 1)
        Lit_courbe_h3d(ent, cas, lesCourbes1D, c);
      else
        c.Change(nullptr);
    };
    ent >> mot;
    // Any other word switches both flags off, and no phase curve is read. The flags, not the
    // pointers, then tell whether the curves apply.
    avec_phaseDeltaSig = (mot == "avec_phaseDeltaSig");
    avec_phaseEps = (mot == "avec_phaseEps");
    if (avec_phaseDeltaSig || avec_phaseEps)
    {
      optionnelle(fonction_xnp_phase);
      optionnelle(fonction_xmu_phase);
      optionnelle(fonction_Qzero_phase);
    }
    ent >> mot;
    avec_defEquivalente = (mot == "avec_defEqui");
    if (avec_defEquivalente)
    {
      // The word is read before the flag is tested, so Lit_courbe_h3d, which would take one more
      // word, cannot serve here. With flag 0, a word other than absent means the stream is out of
      // step, and Sortie(1) is called.
      auto def_equi = [&](CourbeLoi& c, const char* absent, const char* message) {
        int drapeau = 0;
        ent >> drapeau >> mot;
        if (drapeau == 1)
        {
          c.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, c.Relache()));
          return;
        }
        if (mot != absent)
        {
          std::cout << message << mot << "\n";
          Sortie(1);
        }
        c.Change(nullptr);
      };
      def_equi(fonction_xnp_defEqui, "pas_de_fct_xnp_defEqui_",
               "\n erreur en lecture de xnp_defEqui, on attendait de lire la chaine: pas_de_fct_xnp_defEqui_ et on a lue ");
      def_equi(fonction_Qzero_defEqui, "pas_de_fct_Qzero_defEqui_",
               "\n erreur en lecture de Qzero_defEqui, on attendait de lire la chaine: pas_de_fct_Qzero_defEqui_ et on "
               "a lue ");
    }
    ent >> mot;
    avec_phase_paradefEqui = (mot == "avec_phase_paradefEqui");
    if (avec_phase_paradefEqui)
      optionnelle(fonction_coef_paradefEqui);
    ent >> mot >> tolerance_residu_ >> mot >> tolerance_residu_rel_ >> mot >> nb_iteration_maxi_ >> mot >>
        maxi_delta_var_sig_sur_iter_pour_Newton_ >> mot >> nb_dichotomie_maxi_ >> mot >> tolerance_coincidence_ >>
        mot >> tolerance_centre_ >> mot >> mini_rayon_;
    ent >> mot >> type_de_resolution_ >> mot >> type_calcul_comportement_tangent_ >> mot >> avecVarWprimeS_ >> mot >>
        cas_kutta_ >> mot >> erreurAbsolue_ >> mot >> erreurRelative_;
    ent >> mot >> nb_maxInvCoinSurUnPas_ >> mot >> min_angle_trajet_neutre_ >> mot >> possibilite_cosAlphaNegatif_ >>
        mot >> mini_Qsig_pour_phase_sigma_Oi_tdt_ >> mot >> mini_QepsilonBH_ >> mot >> force_phi_zero_si_negatif_ >>
        mot >> depassement_Q0_ >> mot >> type_de_transport_memorisation_ >> mot >> niveau_bascule_fct_aide_;
    // Takes its turn between niveau_bascule_fct_aide and sortie_post, where
    // Affiche_niveau_affichage wrote.
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    ent >> mot >> sortie_post_;
    // the integrator's limit, in the records that carry it
    ent >> std::ws;
    // With the blanks skipped, peek shows the first letter of the next word, which tells whether
    // the entry is there without consuming it.
    if (ent.peek() == 'n')
    {
      ent >> mot >> nbMaxiAppel_;
      // The limit goes to alg_edp as well as to the member, which is the copy written back out.
      alg_edp.Modif_nbMaxiAppel(nbMaxiAppel_);
    }
    // a record without the word is older: its thresholds were stress values
    ent >> std::ws;
    seuils_donnes_ = seuils_tous;
    // Tested after the 'n' entry, in the order of writing; if absent, the default set just above
    // stands.
    if (ent.peek() == 's')
      ent >> mot >> seuils_donnes_;
    // Runs once the tolerances and limits above are read, since before that the members still hold
    // the former settings.
    Configure_solveurs();
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
