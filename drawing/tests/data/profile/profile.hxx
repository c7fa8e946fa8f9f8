<?xml version = "1.0" encoding = "SHIFT-JIS"?>
<pipedata>
	<profile>
		<maxobjectid contents = "216"/>
	</profile>
	<project id = "1">
		<projectname contents = "profile fixture"/>
	</project>
	<node id = "9">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "1"/>
	</node>
	<node id = "10">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "2"/>
	</node>
	<node id = "11">
		<ndnewgl contents = "13.400"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "3"/>
	</node>
	<node id = "12">
		<ndnewgl contents = "13.000"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "4"/>
	</node>
	<node id = "13">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "5"/>
	</node>
	<node id = "14">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "6"/>
	</node>
	<node id = "15">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "7"/>
	</node>
	<node id = "22">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "8"/>
	</node>
	<node id = "23">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "9"/>
	</node>
	<node id = "24">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "10"/>
	</node>
	<node id = "28">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "11"/>
	</node>
	<node id = "29">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "12"/>
	</node>
	<node id = "30">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "13"/>
	</node>
	<node id = "189">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "V1"/>
	</node>
	<node id = "190">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "V2"/>
	</node>
	<node id = "191">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "V3"/>
	</node>
	<node id = "192">
		<ndnewgl contents = "12.0"/>
		<ndoldgl contents = "11.8"/>
		<manholecode contents = "1"/>
		<mholeno contents = "V4"/>
	</node>
	<span id = "16" uppernode = "9" lowernode = "10" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "14.200"/>
		<oldgl contents = "14.000"/>
		<uppercentinv contents = "11.000"/>
		<lowercentinv contents = "10.850"/>
		<order contents = "1"/>
		<spno contents = "1"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "3.0"/>
		<uppercentcover contents = "2.540"/>
		<lowercentcover contents = "2.290"/>
	</span>
	<span id = "17" uppernode = "10" lowernode = "11" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "13.800"/>
		<oldgl contents = "13.600"/>
		<uppercentinv contents = "10.850"/>
		<lowercentinv contents = "10.700"/>
		<order contents = "2"/>
		<spno contents = "2"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spsecrecnamesub contents = "D300"/>
		<upperinvsub contents = "11.6"/>
		<lowerinvsub contents = "11.4"/>
		<spslant contents = "5.0"/>
		<uppercentcover contents = "2.290"/>
		<lowercentcover contents = "2.040"/>
	</span>
	<span id = "18" uppernode = "11" lowernode = "12" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "13.400"/>
		<oldgl contents = "13.200"/>
		<uppercentinv contents = "10.700"/>
		<lowercentinv contents = "10.550"/>
		<order contents = "3"/>
		<spno contents = "3"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "4.0"/>
		<uppercentcover contents = "2.040"/>
		<lowercentcover contents = "1.790"/>
	</span>
	<span id = "19" uppernode = "12" lowernode = "13" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "13.000"/>
		<oldgl contents = "12.800"/>
		<uppercentinv contents = "10.550"/>
		<lowercentinv contents = "10.400"/>
		<order contents = "4"/>
		<spno contents = "4"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "4.0"/>
		<uppercentcover contents = "1.790"/>
		<lowercentcover contents = "1.540"/>
	</span>
	<span id = "20" uppernode = "13" lowernode = "14" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "12.600"/>
		<oldgl contents = "12.400"/>
		<uppercentinv contents = "10.400"/>
		<lowercentinv contents = "10.250"/>
		<order contents = "5"/>
		<spno contents = "5"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "4.0"/>
		<uppercentcover contents = "1.540"/>
		<lowercentcover contents = "1.290"/>
	</span>
	<span id = "21" uppernode = "14" lowernode = "15" routeid = "6">
		<splength contents = "30"/>
		<newgl contents = "12.200"/>
		<oldgl contents = "12.000"/>
		<uppercentinv contents = "10.250"/>
		<lowercentinv contents = "10.100"/>
		<order contents = "6"/>
		<spno contents = "6"/>
		<spsecrecname contents = "D600"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "4.0"/>
		<uppercentcover contents = "1.290"/>
		<lowercentcover contents = "1.240"/>
	</span>
	<span id = "25" uppernode = "22" lowernode = "23" routeid = "7">
		<splength contents = "30"/>
		<newgl contents = "15.000"/>
		<oldgl contents = "14.800"/>
		<uppercentinv contents = "12.400"/>
		<lowercentinv contents = "12.250"/>
		<order contents = "1"/>
		<spno contents = "1"/>
		<spsecrecname contents = "D300"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "2.270"/>
		<lowercentcover contents = "2.020"/>
	</span>
	<span id = "26" uppernode = "23" lowernode = "24" routeid = "7">
		<splength contents = "30"/>
		<newgl contents = "14.600"/>
		<oldgl contents = "14.400"/>
		<uppercentinv contents = "12.250"/>
		<lowercentinv contents = "12.100"/>
		<order contents = "2"/>
		<spno contents = "2"/>
		<spsecrecname contents = "D300"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "2.020"/>
		<lowercentcover contents = "1.770"/>
	</span>
	<span id = "27" uppernode = "24" lowernode = "11" routeid = "7">
		<splength contents = "30"/>
		<newgl contents = "14.200"/>
		<oldgl contents = "14.000"/>
		<uppercentinv contents = "12.100"/>
		<lowercentinv contents = "11.950"/>
		<order contents = "3"/>
		<spno contents = "3"/>
		<spsecrecname contents = "D300"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "1.770"/>
		<lowercentcover contents = "1.120"/>
	</span>
	<span id = "31" uppernode = "28" lowernode = "29" routeid = "8">
		<splength contents = "30"/>
		<newgl contents = "15.600"/>
		<oldgl contents = "15.400"/>
		<uppercentinv contents = "12.900"/>
		<lowercentinv contents = "12.750"/>
		<order contents = "1"/>
		<spno contents = "1"/>
		<spsecrecname contents = "B1010"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "1.550"/>
		<lowercentcover contents = "1.300"/>
	</span>
	<span id = "32" uppernode = "29" lowernode = "30" routeid = "8">
		<splength contents = "30"/>
		<newgl contents = "15.200"/>
		<oldgl contents = "15.000"/>
		<uppercentinv contents = "12.750"/>
		<lowercentinv contents = "12.600"/>
		<order contents = "2"/>
		<spno contents = "2"/>
		<spsecrecname contents = "B1010"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "1.300"/>
		<lowercentcover contents = "1.050"/>
	</span>
	<span id = "33" uppernode = "30" lowernode = "11" routeid = "8">
		<splength contents = "30"/>
		<newgl contents = "14.800"/>
		<oldgl contents = "14.600"/>
		<uppercentinv contents = "12.600"/>
		<lowercentinv contents = "12.450"/>
		<order contents = "3"/>
		<spno contents = "3"/>
		<spsecrecname contents = "B1010"/>
		<calcstylename contents = "SV1"/>
		<spslant contents = "2.0"/>
		<uppercentcover contents = "1.050"/>
		<lowercentcover contents = "-0.200"/>
	</span>
	<span id = "193" uppernode = "189" lowernode = "190" routeid = "188">
		<splength contents = "30"/>
		<newgl contents = "13.000"/>
		<oldgl contents = "12.800"/>
		<uppercentinv contents = "11.000"/>
		<lowercentinv contents = "10.850"/>
		<order contents = "1"/>
		<spno contents = "1"/>
		<spsecrecname contents = "D300"/>
	</span>
	<span id = "194" uppernode = "190" lowernode = "191" routeid = "188">
		<splength contents = "30"/>
		<newgl contents = "12.600"/>
		<oldgl contents = "12.400"/>
		<uppercentinv contents = "10.850"/>
		<lowercentinv contents = "10.700"/>
		<order contents = "2"/>
		<spno contents = "2"/>
		<spsecrecname contents = "D300"/>
	</span>
	<span id = "195" uppernode = "191" lowernode = "192" routeid = "188">
		<splength contents = "30"/>
		<newgl contents = "12.200"/>
		<oldgl contents = "12.000"/>
		<uppercentinv contents = "10.700"/>
		<lowercentinv contents = "10.550"/>
		<order contents = "3"/>
		<spno contents = "3"/>
		<spsecrecname contents = "D300"/>
	</span>
	<route id = "6" webid = "2" connectid = "0">
		<routenum contents = "1"/>
	</route>
	<route id = "7" webid = "2" connectid = "6">
		<routenum contents = "1-1"/>
	</route>
	<route id = "8" webid = "2" connectid = "6">
		<routenum contents = "1-2"/>
	</route>
	<route id = "188" webid = "184" connectid = "0">
		<routenum contents = "V1"/>
	</route>
	<web id = "2" disposaltype = "0">
		<webname contents = "Sanitary"/>
		<personname contents = "Tanaka"/>
	</web>
	<web id = "184" disposaltype = "4">
		<webname contents = "Vacuum"/>
	</web>
	<section id = "34" setype = "0">
		<sekeyword contents = "FP"/>
		<seattib contents = "0"/>
		<seplanetext contents = "[M:DIAMM]"/>
	</section>
	<section id = "35" setype = "1">
		<sekeyword contents = "FB"/>
		<seattib contents = "0"/>
		<seplanetext contents = "[M:WIDMM]x[M:HEIMM]"/>
	</section>
	<pipe id = "36">
		<pename contents = "D300"/>
		<pedia contents = "0.3"/>
		<pethick contents = "0.03"/>
		<pesectionkey contents = "FP"/>
	</pipe>
	<pipe id = "37">
		<pename contents = "D600"/>
		<pedia contents = "0.6"/>
		<pethick contents = "0.06"/>
		<pesectionkey contents = "FP"/>
	</pipe>
	<cbox id = "38">
		<cbname contents = "B1010"/>
		<cbwidth contents = "1.0"/>
		<cbheight contents = "1.0"/>
		<cbtthick contents = "0.15"/>
		<cbbthick contents = "0.15"/>
		<cbsectionkey contents = "FB"/>
	</cbox>
	<ratioset id = "39">
		<rtnumber contents = "1"/>
		<rtsewageratio contents = "0.5"/>
	</ratioset>
	<ratioset id = "171">
		<rtnumber contents = "1"/>
		<rtsewageratio contents = "0.5"/>
	</ratioset>
	<svperarea id = "40">
		<saname contents = "SV1"/>
		<saratiosetnum contents = "1"/>
	</svperarea>
	<svperarea id = "172">
		<saname contents = "SV1"/>
		<saratiosetnum contents = "1"/>
	</svperarea>
	<areaset id = "202" asspanid = "16">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "203" asspanid = "17">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "204" asspanid = "18">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "205" asspanid = "19">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "206" asspanid = "20">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "207" asspanid = "21">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "208" asspanid = "25">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "209" asspanid = "26">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "210" asspanid = "27">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "211" asspanid = "31">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "212" asspanid = "32">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "213" asspanid = "33">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "214" asspanid = "193">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "215" asspanid = "194">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<areaset id = "216" asspanid = "195">
		<asarea contents = "0.0000000000000"/>
		<ashouser contents = "0.0000000000000"/>
		<ashousel contents = "0.0000000000000"/>
		<asratiosetnum contents = "1"/>
		<ascomment contents = ""/>
	</areaset>
	<fixinq id = "181" fxrouteid = "6">
		<fxspannum contents = "2"/>
		<fxsecrecname contents = "D300"/>
		<fxinv contents = "11.2"/>
	</fixinq>
	<inters id = "45">
		<intname contents = "Water main"/>
	</inters>
	<inters id = "182">
		<intname contents = "Gas main"/>
		<ittype contents = "4"/>
		<shape contents = "1"/>
		<inwidth contents = "0.2"/>
		<itcol contents = "1"/>
		<itrow contents = "1"/>
	</inters>
	<intpos id = "46" obj1id = "6" obj2id = "45">
		<ipspannum contents = "5"/>
		<ipindist contents = "14"/>
		<ipdrawflg contents = "1"/>
		<ipspanid contents = "20"/>
		<ipdist contents = "14.0000000000000"/>
	</intpos>
	<intpos id = "183" obj1id = "6" obj2id = "182">
		<ipspannum contents = "2"/>
		<ipindist contents = "15"/>
		<ipdrawflg contents = "1"/>
		<iphilevel contents = "3"/>
		<ipinhi contents = "9.9"/>
	</intpos>
	<glchange id = "41" glrouteid = "6">
		<glspannum contents = "1"/>
		<glindist contents = "10.000"/>
		<glelev contents = "14.600"/>
		<gltype contents = "0"/>
		<glstationno contents = "CP1"/>
		<glspanid contents = "16"/>
		<gldist contents = "10.0000000000000"/>
	</glchange>
	<glchange id = "42" glrouteid = "6">
		<glspannum contents = "2"/>
		<glindist contents = "12.000"/>
		<glelev contents = "13.500"/>
		<gltype contents = "1"/>
		<glstationno contents = "CP2"/>
		<glspanid contents = "17"/>
		<gldist contents = "12.0000000000000"/>
	</glchange>
	<glchange id = "43" glrouteid = "6">
		<glspannum contents = "3"/>
		<glindist contents = "15.000"/>
		<glelev contents = "13.900"/>
		<gltype contents = "2"/>
		<glstationno contents = "CP3"/>
		<glspanid contents = "18"/>
		<gldist contents = "15.0000000000000"/>
	</glchange>
	<lateral id = "44" larouteid = "6">
		<laspannum contents = "4"/>
		<laindist contents = "8"/>
		<ladrawflg contents = "1"/>
		<laspanid contents = "19"/>
		<ladist contents = "8.0000000000000"/>
	</lateral>
	<calcfig id = "3" cfwebid = "2">
	</calcfig>
	<calcfig id = "185" cfwebid = "184">
	</calcfig>
	<drawfig id = "4" dfwebid = "2">
		<dfphfig contents = "2"/>
		<dfphmode contents = "0"/>
		<dfaddlenfig contents = "2"/>
		<dfspanlenfig contents = "2"/>
		<dfroutelenfig contents = "2"/>
		<dfslfig contents = "1"/>
		<dfdhfig contents = "2"/>
		<dfcoverfig contents = "2"/>
		<dfpdepthfig contents = "2"/>
		<dfgapfig contents = "3"/>
		<dfgapmode contents = "0"/>
	</drawfig>
	<drawfig id = "186" dfwebid = "184">
		<dfphfig contents = "2"/>
		<dfphmode contents = "0"/>
	</drawfig>
	<sheetfig id = "5" sfwebid = "2">
	</sheetfig>
	<sheetfig id = "187" sfwebid = "184">
	</sheetfig>
	<drawfontdat id = "142">
		<dfttype contents = "1"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.500"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "143">
		<dfttype contents = "2"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "3"/>
		<dftlgap contents = "4.000"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "144">
		<dfttype contents = "3"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "3"/>
		<dftlgap contents = "4.000"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "145">
		<dfttype contents = "4"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "7"/>
		<dftlgap contents = "8.000"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "146">
		<dfttype contents = "5"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "3.5"/>
		<dftlgap contents = "4.500"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "147">
		<dfttype contents = "6"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.500"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "148">
		<dfttype contents = "7"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.500"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "149">
		<dfttype contents = "8"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.500"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "150">
		<dfttype contents = "9"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.5"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "151">
		<dfttype contents = "14"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.5"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "152">
		<dfttype contents = "11"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.5"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "153">
		<dfttype contents = "12"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2.5"/>
		<dftlgap contents = "3.5"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawfontdat id = "180">
		<dfttype contents = "10"/>
		<dftname contents = "IPAGothic"/>
		<dftsize contents = "2"/>
		<dftlgap contents = "2.5"/>
		<dftjisscl contents = "1"/>
		<dfthpos contents = "0"/>
		<dftvpos contents = "0"/>
	</drawfontdat>
	<drawformdat id = "49">
		<dformname contents = "A3 profile"/>
		<dformtype contents = "0"/>
		<dfdpapertype contents = "3"/>
		<dfdpaperwidth contents = "420"/>
		<dfdpaperhight contents = "297"/>
		<dfdxacale contents = "500"/>
		<dfdyscale contents = "200"/>
		<openpipetop contents = "1"/>
		<ofrmdraw contents = "1"/>
		<ofrmlgap contents = "5"/>
		<ofrmrgap contents = "5"/>
		<ofrmtgap contents = "5"/>
		<ofrmbgap contents = "5"/>
		<ifrmdraw contents = "1"/>
		<ifrmlgap contents = "20"/>
		<ifrmrgap contents = "10"/>
		<ifrmtgap contents = "10"/>
		<ifrmbgap contents = "10"/>
		<tltext contents = "PROFILE No.1"/>
		<tlbaseposx contents = "30"/>
		<tlbaseposy contents = "270"/>
		<tlvscladd contents = "V=1:"/>
		<tlhscladd contents = "H=1:"/>
		<tluline contents = "1"/>
		<sclmkfig contents = "0"/>
		<dllgap contents = "25"/>
		<dllengauto contents = "1"/>
		<dlrgap contents = "10"/>
		<dlvgap contents = "5"/>
		<sclmktype contents = "1"/>
		<sclmkhgap contents = "36"/>
		<sclmkvgap contents = "20"/>
		<sclmkwid contents = "10"/>
		<sclmkhi contents = "10"/>
		<sclmkhadd contents = "H=1:"/>
		<sclmkvadd contents = "V=1:"/>
		<lvlmkdraw contents = "1"/>
		<lvlmemoscale contents = "0"/>
		<lvlmemoleng1 contents = "3"/>
		<lvlmemoleng2 contents = "1.5"/>
		<lvlmemotext1 contents = "0.5"/>
		<lvlmemotext2 contents = "0.5"/>
		<lvlmkfig contents = "0"/>
		<dlfadd contents = "DL="/>
		<dlfig contents = "2"/>
		<dlglgap contents = "3"/>
		<lvlmkstep contents = "1"/>
		<lvlmkcngstep contents = "1"/>
		<pipedlgap contents = "1"/>
		<profiledouble contents = "1"/>
		<beltlgap contents = "20"/>
		<belttlwid contents = "22"/>
		<beltmrgwid contents = "7"/>
		<beltlengauto contents = "1"/>
		<beltdatrgap contents = "5"/>
		<beltbgap contents = "10"/>
		<beltbgap2 contents = "143"/>
		<lvlmkgap1 contents = "34"/>
		<lvlmkgap2 contents = "5"/>
		<lvlmkgap3 contents = "5"/>
		<lvlmkgap3draw contents = "0"/>
		<mleaddraw contents = "1"/>
		<mleadtext contents = "1"/>
		<mleadmar contents = "1"/>
		<mleadgap contents = "5"/>
		<doublepipe contents = "0.5"/>
		<mlnewmholetx contents = "MH[M:MHOLENO]\nIL=[M:UPPERINV]"/>
		<ileaddraw contents = "1"/>
		<ileadtext contents = "1"/>
		<ileadgap contents = "5"/>
		<ilglcngtx contents = "[M:STATIONNO]"/>
		<rtableposx contents = "60"/>
		<rtableposy contents = "245"/>
		<rtablecol contents = "2"/>
		<rtablerow contents = "3"/>
		<rtablewid contents = "15"/>
		<rtablehi contents = "7"/>
		<rtablefrm contents = "1"/>
		<rtablernum contents = "1"/>
		<rtabletl contents = "Routes"/>
		<lleadon contents = "1"/>
		<lleaddraw contents = "1"/>
		<lleadtext contents = "1"/>
		<lleadinvon contents = "1"/>
		<lleadwidgap contents = "4"/>
		<lleadhigap contents = "3"/>
		<comittype contents = "1"/>
		<comitleng contents = "4"/>
		<gleaddraw contents = "1"/>
		<gleadtext contents = "2"/>
		<gleadrange contents = "1"/>
		<gleadgap contents = "1"/>
		<gleadhead contents = "3"/>
		<gleadslant contents = "45"/>
		<scaleint contents = "0.3"/>
		<mlohaultx contents = "Access hole"/>
		<mlsecvaltx contents = "Section valve"/>
		<beltdatlgap contents = "15"/>
	</drawformdat>
	<drawindxfdat id = "178">
		<diddfname contents = "north.dxf"/>
		<diddposx contents = "180"/>
		<diddposy contents = "250"/>
		<diddscl contents = "1"/>
	</drawindxfdat>
	<drawintextdat id = "179">
		<ditdposx contents = "100"/>
		<ditdposy contents = "278"/>
		<ditdtext contents = "Designer: [M:PERSONNAME]"/>
		<ditdpen contents = "1"/>
		<ditdcolorview contents = "5"/>
		<ditdlayerdxf contents = "NOTE"/>
		<ditdcolordxf contents = "1"/>
		<ditdlayersfc contents = "NOTE"/>
		<ditdcolorsfc contents = "1"/>
		<ditdlayerp21 contents = "NOTE"/>
		<ditdcolorp21 contents = "1"/>
		<ditdname contents = "IPAGothic"/>
		<ditdsize contents = "3"/>
		<ditdlgap contents = "4"/>
		<ditdjisscl contents = "1"/>
	</drawintextdat>
	<drawpendat id = "50">
		<dpdtype contents = "1"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN1"/>
	</drawpendat>
	<drawpendat id = "51">
		<dpdtype contents = "2"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN2"/>
	</drawpendat>
	<drawpendat id = "52">
		<dpdtype contents = "3"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN3"/>
	</drawpendat>
	<drawpendat id = "53">
		<dpdtype contents = "4"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN4"/>
	</drawpendat>
	<drawpendat id = "54">
		<dpdtype contents = "5"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN5"/>
	</drawpendat>
	<drawpendat id = "55">
		<dpdtype contents = "6"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN6"/>
	</drawpendat>
	<drawpendat id = "56">
		<dpdtype contents = "7"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN7"/>
	</drawpendat>
	<drawpendat id = "57">
		<dpdtype contents = "8"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN8"/>
	</drawpendat>
	<drawpendat id = "58">
		<dpdtype contents = "9"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN9"/>
	</drawpendat>
	<drawpendat id = "59">
		<dpdtype contents = "10"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN10"/>
	</drawpendat>
	<drawpendat id = "60">
		<dpdtype contents = "11"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN11"/>
	</drawpendat>
	<drawpendat id = "61">
		<dpdtype contents = "12"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN12"/>
	</drawpendat>
	<drawpendat id = "62">
		<dpdtype contents = "13"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN13"/>
	</drawpendat>
	<drawpendat id = "63">
		<dpdtype contents = "14"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN14"/>
	</drawpendat>
	<drawpendat id = "64">
		<dpdtype contents = "15"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN15"/>
	</drawpendat>
	<drawpendat id = "65">
		<dpdtype contents = "16"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN16"/>
	</drawpendat>
	<drawpendat id = "66">
		<dpdtype contents = "17"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN17"/>
	</drawpendat>
	<drawpendat id = "67">
		<dpdtype contents = "18"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN18"/>
	</drawpendat>
	<drawpendat id = "68">
		<dpdtype contents = "19"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN19"/>
	</drawpendat>
	<drawpendat id = "69">
		<dpdtype contents = "20"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN20"/>
	</drawpendat>
	<drawpendat id = "70">
		<dpdtype contents = "21"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN21"/>
	</drawpendat>
	<drawpendat id = "71">
		<dpdtype contents = "22"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN22"/>
	</drawpendat>
	<drawpendat id = "72">
		<dpdtype contents = "23"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN23"/>
	</drawpendat>
	<drawpendat id = "73">
		<dpdtype contents = "24"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN24"/>
	</drawpendat>
	<drawpendat id = "74">
		<dpdtype contents = "25"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN25"/>
	</drawpendat>
	<drawpendat id = "75">
		<dpdtype contents = "26"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN26"/>
	</drawpendat>
	<drawpendat id = "76">
		<dpdtype contents = "27"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN27"/>
	</drawpendat>
	<drawpendat id = "77">
		<dpdtype contents = "28"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN28"/>
	</drawpendat>
	<drawpendat id = "78">
		<dpdtype contents = "29"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN29"/>
	</drawpendat>
	<drawpendat id = "79">
		<dpdtype contents = "30"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN30"/>
	</drawpendat>
	<drawpendat id = "80">
		<dpdtype contents = "31"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN31"/>
	</drawpendat>
	<drawpendat id = "81">
		<dpdtype contents = "32"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN32"/>
	</drawpendat>
	<drawpendat id = "82">
		<dpdtype contents = "33"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN33"/>
	</drawpendat>
	<drawpendat id = "83">
		<dpdtype contents = "34"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN34"/>
	</drawpendat>
	<drawpendat id = "84">
		<dpdtype contents = "35"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN35"/>
	</drawpendat>
	<drawpendat id = "85">
		<dpdtype contents = "36"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN36"/>
	</drawpendat>
	<drawpendat id = "86">
		<dpdtype contents = "37"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN37"/>
	</drawpendat>
	<drawpendat id = "87">
		<dpdtype contents = "38"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN38"/>
	</drawpendat>
	<drawpendat id = "88">
		<dpdtype contents = "39"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN39"/>
	</drawpendat>
	<drawpendat id = "89">
		<dpdtype contents = "40"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN40"/>
	</drawpendat>
	<drawpendat id = "90">
		<dpdtype contents = "41"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN41"/>
	</drawpendat>
	<drawpendat id = "91">
		<dpdtype contents = "42"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN42"/>
	</drawpendat>
	<drawpendat id = "92">
		<dpdtype contents = "43"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN43"/>
	</drawpendat>
	<drawpendat id = "93">
		<dpdtype contents = "44"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN44"/>
	</drawpendat>
	<drawpendat id = "94">
		<dpdtype contents = "45"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN45"/>
	</drawpendat>
	<drawpendat id = "95">
		<dpdtype contents = "46"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN46"/>
	</drawpendat>
	<drawpendat id = "96">
		<dpdtype contents = "47"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN47"/>
	</drawpendat>
	<drawpendat id = "97">
		<dpdtype contents = "48"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN48"/>
	</drawpendat>
	<drawpendat id = "98">
		<dpdtype contents = "49"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN49"/>
	</drawpendat>
	<drawpendat id = "99">
		<dpdtype contents = "50"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN50"/>
	</drawpendat>
	<drawpendat id = "100">
		<dpdtype contents = "51"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN51"/>
	</drawpendat>
	<drawpendat id = "101">
		<dpdtype contents = "52"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN52"/>
	</drawpendat>
	<drawpendat id = "102">
		<dpdtype contents = "53"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN53"/>
	</drawpendat>
	<drawpendat id = "103">
		<dpdtype contents = "54"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN54"/>
	</drawpendat>
	<drawpendat id = "104">
		<dpdtype contents = "55"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN55"/>
	</drawpendat>
	<drawpendat id = "105">
		<dpdtype contents = "56"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN56"/>
	</drawpendat>
	<drawpendat id = "106">
		<dpdtype contents = "57"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN57"/>
	</drawpendat>
	<drawpendat id = "107">
		<dpdtype contents = "58"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN58"/>
	</drawpendat>
	<drawpendat id = "108">
		<dpdtype contents = "59"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN59"/>
	</drawpendat>
	<drawpendat id = "109">
		<dpdtype contents = "60"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN60"/>
	</drawpendat>
	<drawpendat id = "110">
		<dpdtype contents = "61"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN61"/>
	</drawpendat>
	<drawpendat id = "111">
		<dpdtype contents = "62"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN62"/>
	</drawpendat>
	<drawpendat id = "112">
		<dpdtype contents = "63"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN63"/>
	</drawpendat>
	<drawpendat id = "113">
		<dpdtype contents = "64"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN64"/>
	</drawpendat>
	<drawpendat id = "114">
		<dpdtype contents = "65"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN65"/>
	</drawpendat>
	<drawpendat id = "115">
		<dpdtype contents = "66"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN66"/>
	</drawpendat>
	<drawpendat id = "116">
		<dpdtype contents = "67"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN67"/>
	</drawpendat>
	<drawpendat id = "117">
		<dpdtype contents = "68"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN68"/>
	</drawpendat>
	<drawpendat id = "118">
		<dpdtype contents = "69"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN69"/>
	</drawpendat>
	<drawpendat id = "119">
		<dpdtype contents = "70"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN70"/>
	</drawpendat>
	<drawpendat id = "120">
		<dpdtype contents = "71"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN71"/>
	</drawpendat>
	<drawpendat id = "121">
		<dpdtype contents = "72"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN72"/>
	</drawpendat>
	<drawpendat id = "122">
		<dpdtype contents = "73"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN73"/>
	</drawpendat>
	<drawpendat id = "123">
		<dpdtype contents = "74"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN74"/>
	</drawpendat>
	<drawpendat id = "124">
		<dpdtype contents = "75"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN75"/>
	</drawpendat>
	<drawpendat id = "125">
		<dpdtype contents = "76"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN76"/>
	</drawpendat>
	<drawpendat id = "126">
		<dpdtype contents = "77"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN77"/>
	</drawpendat>
	<drawpendat id = "127">
		<dpdtype contents = "78"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN78"/>
	</drawpendat>
	<drawpendat id = "128">
		<dpdtype contents = "79"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN79"/>
	</drawpendat>
	<drawpendat id = "129">
		<dpdtype contents = "80"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN80"/>
	</drawpendat>
	<drawpendat id = "130">
		<dpdtype contents = "81"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN81"/>
	</drawpendat>
	<drawpendat id = "131">
		<dpdtype contents = "82"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN82"/>
	</drawpendat>
	<drawpendat id = "132">
		<dpdtype contents = "83"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN83"/>
	</drawpendat>
	<drawpendat id = "133">
		<dpdtype contents = "84"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN84"/>
	</drawpendat>
	<drawpendat id = "134">
		<dpdtype contents = "85"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN85"/>
	</drawpendat>
	<drawpendat id = "135">
		<dpdtype contents = "86"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN86"/>
	</drawpendat>
	<drawpendat id = "136">
		<dpdtype contents = "87"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN87"/>
	</drawpendat>
	<drawpendat id = "137">
		<dpdtype contents = "88"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN88"/>
	</drawpendat>
	<drawpendat id = "138">
		<dpdtype contents = "89"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN89"/>
	</drawpendat>
	<drawpendat id = "139">
		<dpdtype contents = "90"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN90"/>
	</drawpendat>
	<drawpendat id = "140">
		<dpdtype contents = "91"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN91"/>
	</drawpendat>
	<drawpendat id = "141">
		<dpdtype contents = "92"/>
		<dpdpen contents = "1"/>
		<dpltype contents = "1"/>
		<dplcolor contents = "1"/>
		<dplwidth contents = "1"/>
		<dpltypedxf contents = "1"/>
		<dplcolordxf contents = "7"/>
		<dplayerdxf contents = "PEN92"/>
	</drawpendat>
	<drawsecinfodat id = "173">
		<order contents = "1"/>
		<dsidtype contents = "2"/>
		<dsiddathi contents = "6"/>
		<dsidname contents = "IPAGothic"/>
		<dsidsize contents = "2.5"/>
		<dsidlgap contents = "3.5"/>
		<dsidtdir contents = "0"/>
		<dsidgcin contents = "0"/>
	</drawsecinfodat>
	<drawsecinfodat id = "174">
		<order contents = "2"/>
		<dsidtype contents = "6"/>
		<dsiddathi contents = "5"/>
		<dsidname contents = "IPAGothic"/>
		<dsidsize contents = "2.5"/>
		<dsidlgap contents = "3.5"/>
		<dsidtdir contents = "0"/>
		<dsidgcin contents = "0"/>
		<dsidftext1 contents = "L="/>
	</drawsecinfodat>
	<drawsecinfodat id = "175">
		<order contents = "3"/>
		<dsidtype contents = "7"/>
		<dsiddathi contents = "5"/>
		<dsidname contents = "IPAGothic"/>
		<dsidsize contents = "2.5"/>
		<dsidlgap contents = "3.5"/>
		<dsidtdir contents = "0"/>
		<dsidgcin contents = "0"/>
	</drawsecinfodat>
	<drawsecinfodat id = "176">
		<order contents = "4"/>
		<dsidtype contents = "4"/>
		<dsiddathi contents = "5"/>
		<dsidname contents = "IPAGothic"/>
		<dsidsize contents = "2.5"/>
		<dsidlgap contents = "3.5"/>
		<dsidtdir contents = "0"/>
		<dsidgcin contents = "0"/>
		<dsidatext1 contents = "ñ"/>
	</drawsecinfodat>
	<drawsecinfodat id = "177">
		<order contents = "5"/>
		<dsidtype contents = "35"/>
		<dsiddathi contents = "5"/>
		<dsidname contents = "IPAGothic"/>
		<dsidsize contents = "2.5"/>
		<dsidlgap contents = "3.5"/>
		<dsidtdir contents = "0"/>
		<dsidgcin contents = "1"/>
		<dsidcline contents = "1"/>
	</drawsecinfodat>
	<drawbeltdat id = "154">
		<order contents = "1"/>
		<dbdtype contents = "10"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "10"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "Œv‰æ’n”Õ‚\nPlanned GL"/>
		<dbduttext contents = "m"/>
		<dbdtldir contents = "0"/>
		<dbdutdir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbdutvtr contents = "0"/>
		<dbdutname contents = "IPAGothic"/>
		<dbdbutsize contents = "2.5"/>
		<dbdutlgap contents = "3.5"/>
		<dbduthpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbdtlulline contents = "1"/>
		<dbddtulline contents = "1"/>
		<dbddturline contents = "1"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "1"/>
		<dbdkdin contents = "0"/>
	</drawbeltdat>
	<drawbeltdat id = "155">
		<order contents = "2"/>
		<dbdtype contents = "13"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "10"/>
		<dbdgaphi contents = "2"/>
		<dbdtltext contents = "ŠÇ’ê‚\nInvert"/>
		<dbduttext contents = "m"/>
		<dbdtldir contents = "0"/>
		<dbdutdir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbdutvtr contents = "0"/>
		<dbdutname contents = "IPAGothic"/>
		<dbdbutsize contents = "2.5"/>
		<dbdutlgap contents = "3.5"/>
		<dbduthpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbdtlulline contents = "1"/>
		<dbddtulline contents = "1"/>
		<dbddturline contents = "1"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdkdin contents = "0"/>
	</drawbeltdat>
	<drawbeltdat id = "156">
		<order contents = "3"/>
		<dbdtype contents = "12"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "8"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "“y”í‚è\nCover"/>
		<dbduttext contents = "m"/>
		<dbdtldir contents = "0"/>
		<dbdutdir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbdutvtr contents = "0"/>
		<dbdutname contents = "IPAGothic"/>
		<dbdbutsize contents = "2.5"/>
		<dbdutlgap contents = "3.5"/>
		<dbduthpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbdtlulline contents = "1"/>
		<dbddtulline contents = "1"/>
		<dbddturline contents = "1"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdkdin contents = "0"/>
	</drawbeltdat>
	<drawbeltdat id = "157">
		<order contents = "4"/>
		<dbdtype contents = "19"/>
		<dbddrawmode contents = "1"/>
		<dbddathi contents = "8"/>
		<dbdgaphi contents = "3"/>
		<dbdtltext contents = "Œ@í[\nDepth"/>
		<dbduttext contents = "m"/>
		<dbdtldir contents = "0"/>
		<dbdutdir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbdutvtr contents = "0"/>
		<dbdutname contents = "IPAGothic"/>
		<dbdbutsize contents = "2.5"/>
		<dbdutlgap contents = "3.5"/>
		<dbduthpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbdtlulline contents = "1"/>
		<dbddtulline contents = "1"/>
		<dbddturline contents = "1"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdflg2 contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdkdin contents = "0"/>
	</drawbeltdat>
	<drawbeltdat id = "162">
		<order contents = "101"/>
		<dbdtype contents = "8"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "’Ç‰Á‹——£"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdkdin contents = "0"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "163">
		<order contents = "102"/>
		<dbdtype contents = "7"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "’P‹——£"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdkdin contents = "0"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "164">
		<order contents = "103"/>
		<dbdtype contents = "9"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "ŠÇ‰„’·"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "165">
		<order contents = "104"/>
		<dbdtype contents = "6"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "˜Hü‰„’·"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "166">
		<order contents = "105"/>
		<dbdtype contents = "2"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "˜Hü”Ô†"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdflg1 contents = "0"/>
		<dbdrttype contents = "2"/>
		<dbdrtwsize contents = "8"/>
		<dbdrthsize contents = "5"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "167">
		<order contents = "106"/>
		<dbdtype contents = "3"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "ŠÇŒa"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdflg1 contents = "2"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "168">
		<order contents = "107"/>
		<dbdtype contents = "4"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "Œù”z"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdflg1 contents = "3"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "169">
		<order contents = "108"/>
		<dbdtype contents = "42"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "8"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "Œù”zü"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdflg1 contents = "1"/>
		<dbdflg5 contents = "0"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<drawbeltdat id = "170">
		<order contents = "109"/>
		<dbdtype contents = "1"/>
		<dbddrawmode contents = "2"/>
		<dbddathi contents = "5"/>
		<dbdgaphi contents = "0"/>
		<dbdtltext contents = "ŠÇ‹”"/>
		<dbduttext contents = ""/>
		<dbdtldir contents = "0"/>
		<dbdtlvtr contents = "0"/>
		<dbdtlname contents = "IPAGothic"/>
		<dbdbtlsize contents = "2.5"/>
		<dbdtllgap contents = "3.5"/>
		<dbdtlhpos contents = "1"/>
		<dbddtvtr contents = "0"/>
		<dbddtname contents = "IPAGothic"/>
		<dbdbdtsize contents = "2.5"/>
		<dbddtlgap contents = "3.5"/>
		<dbddtdir contents = "0"/>
		<dbddtmline contents = "1"/>
		<dbddtumline contents = "1"/>
		<dbddtcline contents = "1"/>
		<dbdmmin contents = "1"/>
		<dbdgcin contents = "0"/>
		<dbdflg1 contents = "1"/>
		<dbdflg2 contents = "1"/>
		<dbdflg5 contents = "2"/>
		<dbdflg3 contents = "2"/>
		<dbdflg8 contents = "1"/>
		<dbdaveflg contents = "2"/>
		<dbdrttype contents = "0"/>
		<dbdrtwsize contents = "4"/>
		<dbdrthsize contents = "3"/>
		<dbdtlbline contents = "1"/>
		<dbdtltline contents = "1"/>
		<dbdtllline contents = "1"/>
		<dbdtlrline contents = "1"/>
		<dbdbkbline contents = "1"/>
		<dbdbktline contents = "1"/>
		<dbddtbline contents = "1"/>
		<dbddttline contents = "1"/>
		<dbddtlline contents = "1"/>
		<dbddtrline contents = "1"/>
	</drawbeltdat>
	<profilearang id = "158">
		<parangname contents = "OUTPROFILE"/>
	</profilearang>
	<profilearang id = "200">
		<parangname contents = "VACUUM"/>
	</profilearang>
	<profilelayout id = "159" plrangid = "158">
		<order contents = "2"/>
		<ploutpage contents = "1"/>
		<ploutaddleng contents = "0.000"/>
		<ploutstspid contents = "25"/>
		<ploutendspid contents = "27"/>
		<ploutdir contents = "0"/>
		<ploutsteps contents = "1"/>
		<ploutstpos contents = "215.000"/>
		<ploutdrawleng contents = "180.000"/>
		<ploutendpos contents = "395.000"/>
		<ploutdlhi contents = "10.000"/>
	</profilelayout>
	<profilelayout id = "160" plrangid = "158">
		<order contents = "1"/>
		<ploutpage contents = "1"/>
		<ploutaddleng contents = "0.000"/>
		<ploutstspid contents = "16"/>
		<ploutendspid contents = "18"/>
		<ploutdir contents = "0"/>
		<ploutsteps contents = "0"/>
		<ploutstpos contents = "64.000"/>
		<ploutdrawleng contents = "180.000"/>
		<ploutendpos contents = "244.000"/>
		<ploutdlhi contents = "10.000"/>
	</profilelayout>
	<profilelayout id = "161" plrangid = "158">
		<order contents = "3"/>
		<ploutpage contents = "2"/>
		<ploutaddleng contents = "90.000"/>
		<ploutstspid contents = "19"/>
		<ploutendspid contents = "21"/>
		<ploutdir contents = "0"/>
		<ploutsteps contents = "0"/>
		<ploutstpos contents = "64.000"/>
		<ploutdrawleng contents = "180.000"/>
		<ploutendpos contents = "244.000"/>
		<ploutdlhi contents = "5.000"/>
	</profilelayout>
	<profilelayout id = "201" plrangid = "200">
		<order contents = "1"/>
		<ploutpage contents = "1"/>
		<ploutstspid contents = "193"/>
		<ploutendspid contents = "195"/>
		<ploutdir contents = "0"/>
		<ploutsteps contents = "0"/>
		<ploutstpos contents = "64"/>
		<ploutdrawleng contents = "180"/>
		<ploutendpos contents = "244"/>
		<ploutdlhi contents = "8"/>
	</profilelayout>
	<drawbelttx id = "47" dbtwebid = "2">
		<dbtspanid contents = "16"/>
		<dbttxnum contents = "1"/>
		<dbtmode contents = "0"/>
		<dbtstdist contents = "0"/>
		<dbtenddist contents = "12.5"/>
		<dbttext contents = "Open cut"/>
	</drawbelttx>
	<drawbelttx id = "48" dbtwebid = "2">
		<dbtspanid contents = "17"/>
		<dbttxnum contents = "1"/>
		<dbtmode contents = "0"/>
		<dbtstdist contents = "5"/>
		<dbtenddist contents = "30"/>
		<dbttext contents = "Jacking"/>
	</drawbelttx>
	<vjoint id = "199" vjrouteid = "188">
		<vjspnum contents = "2"/>
		<vjindist contents = "12"/>
		<vjdrawflg contents = "1"/>
		<vjsecrecname contents = "D300"/>
		<vjspinv contents = "11.5"/>
	</vjoint>
	<secvalve id = "197">
		<svspid contents = "194"/>
		<svdist contents = "0"/>
	</secvalve>
	<secvalve id = "198">
		<svspid contents = "195"/>
		<svdist contents = "10"/>
	</secvalve>
	<ohaul id = "196">
		<ohspid contents = "193"/>
		<ohdist contents = "5"/>
	</ohaul>
</pipedata>
